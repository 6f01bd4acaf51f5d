#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/audio/controllers/AudioItemController.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/keys/KeysProvider.h"
#include "app/scores/ScoreProvider.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/scene/audio/RunnerSoundController.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"
#include "persons/health/balances/ScoreBalance.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/engine/SceneObject.h"
#include "tests/app/WidgetFixture.h"
#include "tests/support/stubs/PersonStub.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

// What the scene gives the item scopes of props, hydrants and road signs, and fakes of the item's tap input.
namespace Kavu::Testing::ItemScene {

namespace Gameplay = Brask::Gameplay;
namespace Eng = Platform::Engine;
using Brask::Gameplay::Audio::RunnerSoundKind;

// The current episode's manager, which answers as its keys provider.
class EpisodeManagerWithKeys : public virtual Brask::Application::Episodes::Managers::IEpisodeManager,
                               public Brask::Application::Keys::KeysProvider {
public:
    EpisodeManagerWithKeys() : KeysProvider(3, 0, {}, nullptr) {}

    void SelectNextEpisode() override { throw Eng::NotImplementedError(); }
    Platform::Async::Task<> LoadEpisodeGameplayAsync(
        Brask::Application::Episodes::Configs::Base::EpisodeKind) override {
        throw Eng::NotImplementedError();
    }
    std::shared_ptr<Brask::Application::Episodes::Built::IBuiltEpisode> GetBuiltEpisode() const override {
        throw Eng::NotImplementedError();
    }
};

// A scope whose registrations the test writes.
struct SceneScope : public Platform::DI::ContainerScope {
    std::function<void(Platform::DI::ContainerBuilder&)> configure;

    void Configure(Platform::DI::ContainerBuilder& builder) override { configure(builder); }
};

// Keeps the handler it is given.
class FakeItemUserInputSubscriber : public virtual Gameplay::Timings::Input::IUserInputSubscriber,
                                    public virtual Eng::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Timings::Input::IUserInputSubscriber>;

    void RegisterUserInputHandler(std::shared_ptr<Gameplay::Timings::Input::IUserInputHandler> handler) override {
        registered.push_back(std::move(handler));
    }
    void Unsubscribe() override {}

    std::vector<std::shared_ptr<Gameplay::Timings::Input::IUserInputHandler>> registered;
};

// Keeps the phases it is told, in order.
class FakeTapZonePresenter : public virtual Gameplay::Tutorials::Presenters::ITapZonePresenter,
                             public virtual Eng::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Tutorials::Presenters::ITapZonePresenter>;

    void Show() override { phases.emplace_back("Show"); }
    void WhilePerfect() override { phases.emplace_back("WhilePerfect"); }
    void Hide() override { phases.emplace_back("Hide"); }

    std::vector<std::string> phases;
};

// Takes the place of the item's tap input installer, which wants the tap and hint components of real content.
class FakeUserInputInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<FakeItemUserInputSubscriber>().RegisterSingleton<FakeTapZonePresenter>();
    }
};

// A handler nothing calls.
class IdleUserInputHandler : public virtual Gameplay::Timings::Input::IUserInputHandler, public virtual Eng::Managed {
public:
    void Handle() override {}
    Platform::Async::Task<Gameplay::Timings::Pendulum::Timings::Timing> AwaitUserInputAsync(
        Gameplay::Timings::Pendulum::PendulumKind,
        std::shared_ptr<Gameplay::Tutorials::Presenters::ITutorialPresenter>) override {
        throw Eng::NotImplementedError();
    }
    Platform::Async::Task<Gameplay::Timings::Pendulum::Timings::Timing> AwaitUserInputAsync(
        Gameplay::Timings::Pendulum::PendulumKind,
        std::vector<std::shared_ptr<Gameplay::Tutorials::Presenters::ISlowMotionPresenter>>) override {
        throw Eng::NotImplementedError();
    }
};

// A person of a kind, moving forward or backward.
class Walker : public PersonStub {
public:
    Walker(Gameplay::Items::ItemKind kind, bool backward) : _kind(kind), _backward(backward) {}

    Gameplay::Items::ItemKind ItemKind() const override { return _kind; }
    bool BackwardDirection() const override { return _backward; }

private:
    Gameplay::Items::ItemKind _kind;
    bool _backward;
};

class ItemSceneFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        keys = std::make_shared<EpisodeManagerWithKeys>();
        score = std::make_shared<Brask::Application::Scores::ScoreProvider>(0);
        const auto sounds = scene->CreateChild("RunnerSounds");
        AddSpeaker(*sounds);
        runnerSounds = sounds->AddComponent<Gameplay::Audio::RunnerSoundController>(
            [this](Gameplay::Audio::RunnerSoundController& controller) {
                for (const auto& [kind, clip] : runnerClips) {
                    controller._audioItemControllers.emplace_back(kind, clip);
                }
            });
        sceneScope = scene->CreateChild("Scene")->AddComponent<SceneScope>([this](SceneScope& scope) {
            scope.configure = [this](Platform::DI::ContainerBuilder& builder) { RegisterSceneServices(builder); };
        });
    }

    void RegisterSceneServices(Platform::DI::ContainerBuilder& builder) {
        namespace Managers = Brask::Application::Episodes::Managers;
        namespace Scores = Brask::Application::Scores;
        builder.RegisterInstance(runnerSounds)
            .As<Brask::Application::Audio::Controllers::IAudioController<RunnerSoundKind>>();
        builder.RegisterInstance(std::make_shared<Gameplay::Items::Persons::Balances::ScoreBalance>()).AsInterfaces();
        std::weak_ptr<EpisodeManagerWithKeys> manager = keys;
        builder.RegisterValue<Platform::DI::Func<Managers::IEpisodeManager>>([manager](Platform::DI::IResolver&) {
            return Platform::DI::Func<Managers::IEpisodeManager>(
                [manager]() -> std::shared_ptr<Managers::IEpisodeManager> { return manager.lock(); });
        });
        std::weak_ptr<Scores::ScoreProvider> provider = score;
        builder.RegisterValue<Platform::DI::Func<Scores::IScoreProvider>>([provider](Platform::DI::IResolver&) {
            return Platform::DI::Func<Scores::IScoreProvider>(
                [provider]() -> std::shared_ptr<Scores::IScoreProvider> { return provider.lock(); });
        });
    }

    // An item scope's object as a template gives it, built under the scene's scope: the positionable component, the
    // scope, then what `build` adds.
    template <class TScope>
    std::shared_ptr<TScope> MakeItemScope(const std::string& name,
                                          const std::function<void(Eng::SceneObject&)>& build) {
        std::shared_ptr<TScope> itemScope;
        Engine().BuildObject(nullptr, name, [&](Eng::SceneObject& root) {
            root.AddComponent<Gameplay::PositionableController>();
            itemScope = root.AddComponent<TScope>();
            itemScope->parent = sceneScope;
            build(root);
        });
        return itemScope;
    }

    template <class T>
    static std::shared_ptr<T> Resolve(Platform::DI::ContainerScope& scope) {
        return scope.Resolve<T>();
    }

    // Runner clips by kind, set before SetUp runs the fixture's scene; short by default.
    std::vector<std::pair<RunnerSoundKind, Clip>> runnerClips = {
        {RunnerSoundKind::KeyFound, MakeClip("KeyFound", 0.1f)}, {RunnerSoundKind::DropKey, MakeClip("DropKey", 0.1f)}};
    std::shared_ptr<EpisodeManagerWithKeys> keys;
    std::shared_ptr<Brask::Application::Scores::ScoreProvider> score;
    std::shared_ptr<Gameplay::Audio::RunnerSoundController> runnerSounds;
    std::shared_ptr<SceneScope> sceneScope;
};

}  // namespace Kavu::Testing::ItemScene
