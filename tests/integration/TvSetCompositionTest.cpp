#include "content/safe_spaces/TvSetTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/di/lifetime_scopes/Scope.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/CutsceneScenarioProvider.h"
#include "scenes/safe_spaces/cutscenes/ICutscenePresenter.h"
#include "scenes/safe_spaces/tv_sets/ITvSetChannelSwitcher.h"
#include "scenes/safe_spaces/tv_sets/TvSetInstaller.h"
#include "tests/app/WidgetFixture.h"
#include "tests/scenes/safe_spaces/TvFakes.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Story = Kavu::Testing::StoryFakes;
namespace Tv = Kavu::Brask::SafeSpaces::TvSets;
using Kavu::Brask::Application::Episodes::Playthrough::Playthrough;

// TryShow leaves a record and hands back a finished task, so a caller awaiting it goes straight
// on. The forced variant has no return statement and relies on Unused() not returning normally.
class CutscenePresenter : public virtual Kavu::Brask::SafeSpaces::Cutscenes::ICutscenePresenter,
                          public virtual Eng::Managed {
public:
    Kavu::Platform::Async::Task<> ForceShowCutsceneAsync() override { Story::Unused(); }
    Kavu::Platform::Async::Task<> TryShowCutsceneAsync() override {
        Story::Record("Cutscenes", "TryShow");
        return Kavu::Platform::Async::CompletedTask();
    }
};

// What the application and the rest of the hub give the TV set's part of the hub's scope.
class HubStandIn : public DI::ContainerScope {
public:
    // Shared with the reader registered in Configure, so a test can still change the current
    // playthrough through this pointer after SetUp has built the scopes.
    std::shared_ptr<Story::PlaythroughProvider> playthrough = std::make_shared<Story::PlaythroughProvider>();

    void Configure(DI::ContainerBuilder& builder) override {
        Story::RegisterPlaythroughReader(builder, playthrough);
        builder.Register<Kavu::Brask::CutsceneScenarioProvider>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<CutscenePresenter>(DI::Lifetime::Singleton)
            .As<Kavu::Brask::SafeSpaces::Cutscenes::ICutscenePresenter>();
        builder.Register<Kavu::Testing::TvFakes::MainMenu>(DI::Lifetime::Singleton)
            .As<Kavu::Brask::SafeSpaces::Menus::Main::Controllers::IMainMenuController>();
    }
};

class TvSetHubScope : public Kavu::Brask::Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<Tv::TvSetInstaller>();
    }
};

class TvSetCompositionTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        hub = scene->CreateChild("Hub")->AddComponent<HubStandIn>();
        // Has to stay alive across BuildScene, since TvSetHubScope is added in there and is not
        // handed its parent directly.
        const DI::ParentOverride parent(hub);
        Engine().BuildScene("SafeSpaceScene", [](Eng::Scene& built) {
            const auto root = built.CreateChild("SafeSpaceScope");
            // The set goes under the root before the scope component does, so it is already in
            // place whenever the scope is composed.
            Kavu::Content::SafeSpaces::AddTvSet(*root);
            root->AddComponent<TvSetHubScope>();
        });
        scope = Engine().FindScene("SafeSpaceScene")->FirstRoot()->FindComponent<TvSetHubScope>();
    }

    std::shared_ptr<HubStandIn> hub;
    std::shared_ptr<TvSetHubScope> scope;
    // Scene, root and child names joined by slashes. The first two must match the names used in
    // SetUp, and the expected records use the same path as their prefix.
    const std::string set = "SafeSpaceScene/SafeSpaceScope/TvSet";
};

TEST_F(TvSetCompositionTest, TheTvSetFromContentTurnsOnToTheStoryStationAndItsSecondTapOpensTheStoryScene) {
    // Set before the switcher is resolved; the GirlSit clips expected below belong to this
    // playthrough.
    hub->playthrough->current = Playthrough::EasyComplete;
    const auto switcher = scope->Resolve<Tv::ITvSetChannelSwitcher>();
    const auto tv = scope->Resolve<Tv::ITvSetController>();
    // The test connects clicks to the switcher itself. Holding it weakly keeps the subscription
    // from prolonging the switcher's life, and a click after it is gone does nothing.
    std::weak_ptr<Tv::ITvSetChannelSwitcher> weak = switcher;
    tv->Clicked().Subscribe([weak] {
        if (const auto live = weak.lock()) {
            live->SwitchChannelAsync().Forget();
        }
    });

    Eng::Input::PressCollider(set);
    RunFor(1500);
    // The switch passes through a blank stage: the empty clip, the knob sound and the light going
    // off come before the story clip, its looped sound and the light coming back on.
    ExpectSequence({{"object", set + "/Screen", "VideoPlay", {{"clip", "NoneVideo"}}},
                    {"audio", set, "Play", {{"clip", "Knob"}}},
                    {"object", set + "/Light", "LightOff", {}},
                    {"object", set + "/Screen", "VideoPlay", {{"clip", "GirlSitVideo"}}},
                    {"audio", set, "Play", {{"clip", "GirlSitSound"}, {"loop", "True"}}},
                    {"object", set + "/Light", "LightOn", {}}});

    // The same collider now leads elsewhere: no further clip or light change is expected, and the
    // menu must be hidden before the cutscene is tried.
    Eng::Input::PressCollider(set);
    RunFor(500);
    ExpectSequence({{"fake", "MainMenu", "Hide", {}}, {"fake", "Cutscenes", "TryShow", {}}});
}

}  // namespace
