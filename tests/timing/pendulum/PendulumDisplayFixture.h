/*
 * Builds the timing bar's panel in a scene and joins it to a real launcher, so display tests can
 * start a bar and read the widgets. The scope's installers supply the balance, the bar factory,
 * the launcher and the display. BuildPanelScene then creates the objects from the root down,
 * wiring each controller to the widgets made before it. Last it resolves the launcher and runs one
 * frame, so a test begins with a started scene. The widgets are kept as members for the checks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/upgrades/upgradables/IUpgradable.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "persons/health/balances/UpgradeBalance.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "tests/app/WidgetFixture.h"
#include "tests/timing/PendulumScopeFixture.h"
#include "timing/input/controllers/UserInputSoundController.h"
#include "timing/installations/PendulumLauncherInstaller.h"
#include "timing/pendulum/PendulumInstaller.h"
#include "timing/pendulum/controllers/PendulumBarCollectionController.h"
#include "timing/pendulum/controllers/PendulumController.h"
#include "timing/pendulum/controllers/PendulumIconBarController.h"
#include "timing/pendulum/kinds/PendulumFactoryInstaller.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"

namespace Kavu::Testing {

// What the bar factory reads besides its kinds: the upgrade balance and a reaction upgrade at 0.
class PendulumBalanceInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // Registers the inputs the bar factory would otherwise lack in this small scope.
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Brask::Gameplay::Items::Persons::Balances::UpgradeBalance>();
        InstallerBuilder()
            .RegisterValue<Platform::DI::Func<Brask::Application::Upgrades::Upgradables::IReactionUpgradable>>(
                [](Platform::DI::IResolver&) {
                    return Platform::DI::Func<Brask::Application::Upgrades::Upgradables::IReactionUpgradable>(
                        [] { return std::make_shared<FakeReactionUpgradable>(); });
                });
    }
};

// The timing bar's part of a player spawner scope: bars, launcher and display.
class PendulumDisplayScope : public Brask::Core::DI::LifetimeScopes::Scope {
protected:
    // The balance installer supplies what the bar factory reads, and the last installer adds the
    // display to the bars and the launcher.
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<PendulumBalanceInstaller>()
            .RegisterInstaller<Brask::Generated::Factories::ByKey::PendulumFactoryInstaller>()
            .RegisterInstaller<Brask::Gameplay::Timings::Installations::PendulumLauncherInstaller>()
            .RegisterInstaller<Brask::Gameplay::Timings::Pendulum::Installations::PendulumInstaller>();
    }
};

// A player spawner scope with the bar's panel as the scene makes it: the panel with its result sound, the bars'
// panel with the long bar and the icon bar, and the text panel with the word.
// A fixture that adds to the scope overrides AddToScope and builds with BuildPanelScene<TScope>() itself.
class PendulumDisplayFixture : public WidgetFixture {
protected:
    // Has to match the scene and object names used in BuildPanelScene.
    static constexpr const char* PanelPath = "GameplayScene/PlayerSpawnerScope/PendulumUI";

    // The virtual calls are made here and not in a constructor, so the overrides of a derived
    // fixture take effect.
    void SetUp() override {
        WidgetFixture::SetUp();
        if (BuildsInSetUp()) {
            BuildPanelScene<PendulumDisplayScope>();
        }
    }

    // Return false in a fixture that calls BuildPanelScene with its own scope, or the default
    // scene is built first.
    virtual bool BuildsInSetUp() const { return true; }
    // Called with the scope's object after the scope component is added and before the panel
    // exists, so additions cannot look up the panel yet.
    virtual void AddToScope(Platform::Engine::SceneObject&) {}

    template <class TScope>
    void BuildPanelScene() {
        namespace C = Brask::Gameplay::Timings::Pendulum::Controllers;
        namespace UI = Platform::UI;
        Engine().BuildScene("GameplayScene", [&](Platform::Engine::Scene& built) {
            const auto root = built.CreateChild("PlayerSpawnerScope");
            // The result is stored as a plain Scope, so TScope has to derive from it.
            scope = root->AddComponent<TScope>();
            AddToScope(*root);
            const auto panel = root->CreateChild("PendulumUI");
            panel->AddComponent<UI::UiGroup>();
            AddSpeaker(*panel);
            // Just the perfect clip is set. A test that wants the normal or bad sound has to
            // supply those clips as well.
            panel->AddComponent<Brask::Gameplay::Timings::Input::Controllers::UserInputSoundController>(
                [](auto& c) { c._perfectSounds = {MakeClip("Perfect", 0.1f)}; });
            const auto bars = panel->CreateChild("Bars");
            bars->AddComponent<UI::UiGroup>();
            const auto longObject = bars->CreateChild("LongBar");
            longBar = longObject->AddComponent<UI::FillBar>();
            // Takes the long bar's controller type but is also called for the icon bar below,
            // whose controller is therefore a kind of long bar controller with sprites added.
            auto colours = [](C::PendulumLongBarController& c) {
                c._earlyTimingColor = Early;
                c._normalTimingColor = Normal;
                c._perfectTimingColor = Perfect;
            };
            const auto longController = longObject->AddComponent<C::PendulumLongBarController>(colours);
            const auto iconObject = bars->CreateChild("IconBar");
            iconBar = iconObject->AddComponent<UI::FillBar>();
            // Sets the colours first and then the sprites, so both bars show the same colour for
            // the same timing.
            const auto iconController = iconObject->AddComponent<C::PendulumIconBarController>([&](auto& c) {
                colours(c);
                c._earlyTimingSprite = EarlySprite;
                c._normalTimingSprite = NormalSprite;
                c._perfectTimingSprite = PerfectSprite;
            });
            // Comes after both bar controllers, as it is handed the pair.
            const auto collection = bars->AddComponent<C::PendulumBarCollectionController>([&](auto& c) {
                c._longBarControllers = longController;
                c._iconBarControllers = iconController;
            });
            const auto texts = panel->CreateChild("Texts");
            textGroup = texts->AddComponent<UI::UiGroup>();
            word = texts->CreateChild("Word")->AddComponent<UI::TextLabel>();
            // Added last on the panel because it refers to the text group, the bar collection and
            // the word, which must exist by then.
            panel->AddComponent<C::PendulumController>([&](C::PendulumController& c) {
                c._texts = textGroup;
                c._bars = collection;
                c._toLateText = word;
            });
            panelGroup = panel->FindComponent<UI::UiGroup>();
            barsGroup = bars->FindComponent<UI::UiGroup>();
        });
        // Resolved once the whole scene is built, so additions made through AddToScope are already
        // in place.
        launcher = scope->Resolve<Brask::Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher>();
        RunFrames(1);
    }
    // The launcher came from the scope, so it is released first, and both go before the base shuts
    // down the engine.
    void TearDown() override {
        launcher.reset();
        scope.reset();
        WidgetFixture::TearDown();
    }

    // The three colours differ from one another (red, yellow and green), so a check on a bar's
    // colour tells which timing it shows.
    static constexpr Platform::UI::Color Early{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Platform::UI::Color Normal{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Platform::UI::Color Perfect{0.0f, 1.0f, 0.0f, 1.0f};
    // Made once for the whole program and shared by the tests, so a check can compare the pointer.
    // The sprites are const, so no test can change them for another.
    inline static const auto EarlySprite = std::make_shared<const Platform::UI::Sprite>(Platform::UI::Sprite{"Early"});
    inline static const auto NormalSprite =
        std::make_shared<const Platform::UI::Sprite>(Platform::UI::Sprite{"Normal"});
    inline static const auto PerfectSprite =
        std::make_shared<const Platform::UI::Sprite>(Platform::UI::Sprite{"Perfect"});

    std::shared_ptr<Brask::Core::DI::LifetimeScopes::Scope> scope;
    std::shared_ptr<Brask::Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher> launcher;
    std::shared_ptr<Platform::UI::FillBar> longBar;
    std::shared_ptr<Platform::UI::FillBar> iconBar;
    std::shared_ptr<Platform::UI::UiGroup> panelGroup;
    std::shared_ptr<Platform::UI::UiGroup> barsGroup;
    std::shared_ptr<Platform::UI::UiGroup> textGroup;
    std::shared_ptr<Platform::UI::TextLabel> word;
};

}  // namespace Kavu::Testing
