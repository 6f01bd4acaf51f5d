/*
 * Builds a scene in which props, hydrants, road signs and start points can be spawned and tested
 * without real content. SetUp creates the shared services and a scene scope that registers them;
 * each Spawn method then builds an object with its own item scope under that scope, creates the
 * path item through it and waits for its placement. The prop, hydrant and road sign scopes use the
 * game's installers but register fakes for the tap input, which record what the item passes on.
 * The fixture keeps scopes, items and some of their components as members for the tests.
 */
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
#include "gameplay/items/hydrants/controllers/HydrantController.h"
#include "gameplay/items/hydrants/installations/HydrantInstaller.h"
#include "gameplay/items/hydrants/path_items/Hydrant.h"
#include "gameplay/items/props/controllers/BreakableV2.h"
#include "gameplay/items/props/controllers/PropController.h"
#include "gameplay/items/props/installations/PropInstaller.h"
#include "gameplay/items/props/path_items/Prop.h"
#include "gameplay/items/road_signs/controllers/RoadSignController.h"
#include "gameplay/items/road_signs/installations/RoadSignInstaller.h"
#include "gameplay/items/road_signs/path_items/RoadSignBo.h"
#include "gameplay/items/rust_keys/controllers/RustKeyController.h"
#include "gameplay/items/start_points/installations/StartPointScope.h"
#include "gameplay/items/start_points/path_items/StartPoint.h"
#include "gameplay/positioning/MovableInstaller.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/VerticalForcesInstaller.h"
#include "gameplay/scene/audio/RunnerSoundController.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/factories/props/PropParameters.h"
#include "persons/health/balances/ScoreBalance.h"
#include "platform/animation/Animator.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scenes/Template.h"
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

    // Only the inherited keys side is usable. The episode methods throw, so a test that strays
    // into them fails instead of going on with a made-up answer.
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
    // Must be set before the scope configures itself: Configure calls it unchecked, and calling an
    // empty std::function throws.
    std::function<void(Platform::DI::ContainerBuilder&)> configure;

    void Configure(Platform::DI::ContainerBuilder& builder) override { configure(builder); }
};

// Keeps the handler it is given.
class FakeItemUserInputSubscriber : public virtual Gameplay::Timings::Input::IUserInputSubscriber,
                                    public virtual Eng::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Timings::Input::IUserInputSubscriber>;

    // Appends rather than replaces, so a handler registered twice shows up as two entries.
    void RegisterUserInputHandler(std::shared_ptr<Gameplay::Timings::Input::IUserInputHandler> handler) override {
        registered.push_back(std::move(handler));
    }
    // Leaves the list as it is, so a test can still read the handlers after an item has
    // unsubscribed.
    void Unsubscribe() override {}

    std::vector<std::shared_ptr<Gameplay::Timings::Input::IUserInputHandler>> registered;
};

// Keeps the phases it is told, in order.
class FakeTapZonePresenter : public virtual Gameplay::Tutorials::Presenters::ITapZonePresenter,
                             public virtual Eng::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Tutorials::Presenters::ITapZonePresenter>;

    // The phases are kept as text, so a test compares the whole sequence with one list and a
    // missing, repeated or misplaced phase shows.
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
        // Registered as singletons, so the fake a test resolves from an item's scope is the one
        // the item was given, with its records.
        registrar.RegisterSingleton<FakeItemUserInputSubscriber>().RegisterSingleton<FakeTapZonePresenter>();
    }
};

// The item scopes as their classes list them, with the fakes of the tap input in place of its installer.
class TestPropScope : public Gameplay::PathPositionableScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The base class adds its own installers here. An override that skipped this call would
        // lose them.
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Gameplay::MovableInstaller>()
            .RegisterInstaller<Gameplay::VerticalForcesInstaller>()
            .RegisterInstaller<Gameplay::Items::Props::Installations::PropInstaller>()
            .RegisterInstaller<FakeUserInputInstaller>();
    }
};

class TestHydrantScope : public Gameplay::PathPositionableScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathPositionableScope::RegisterInstallers(registrar);
        // The same list as for the prop, except for the installer of the item itself.
        registrar.RegisterInstaller<Gameplay::MovableInstaller>()
            .RegisterInstaller<Gameplay::VerticalForcesInstaller>()
            .RegisterInstaller<Gameplay::Items::Hydrants::Installations::HydrantInstaller>()
            .RegisterInstaller<FakeUserInputInstaller>();
    }
};

class TestRoadSignScope : public Gameplay::PathPositionableScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathPositionableScope::RegisterInstallers(registrar);
        // Has no installers for movement or vertical forces, unlike the prop and the hydrant.
        registrar.RegisterInstaller<Gameplay::Items::RoadSigns::Installations::RoadSignInstaller>()
            .RegisterInstaller<FakeUserInputInstaller>();
    }
};

// A handler nothing calls.
class IdleUserInputHandler : public virtual Gameplay::Timings::Input::IUserInputHandler, public virtual Eng::Managed {
public:
    // Does nothing, as tests use this handler only for its identity: they check that the very
    // object they registered arrived.
    void Handle() override {}
    Platform::Async::Task<Gameplay::Timings::Pendulum::Timings::Timing> AwaitUserInputAsync(
        Gameplay::Timings::Pendulum::PendulumKind,
        std::shared_ptr<Gameplay::Tutorials::Presenters::ITutorialPresenter>) override {
        // No timing is produced here, so code that starts waiting for a tap with this handler
        // fails at once instead of hanging.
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
    // Kind and direction are fixed for the walker's life; a test that needs another combination
    // makes another walker.
    Walker(Gameplay::Items::ItemKind kind, bool backward) : _kind(kind), _backward(backward) {}

    Gameplay::Items::ItemKind ItemKind() const override { return _kind; }
    bool BackwardDirection() const override { return _backward; }

private:
    Gameplay::Items::ItemKind _kind;
    bool _backward;
};

// Base for tests of single items in a scene. Derived tests call the Spawn methods they need after
// SetUp, because these use the scene scope as parent.
class ItemSceneFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The keys, the score and the runner sounds have to exist before the scene scope
        // configures itself, since RegisterSceneServices reads these members at that moment.
        keys = std::make_shared<EpisodeManagerWithKeys>();
        score = std::make_shared<Brask::Application::Scores::ScoreProvider>(0);
        const auto sounds = scene->CreateChild("RunnerSounds");
        AddSpeaker(*sounds);
        runnerSounds = sounds->AddComponent<Gameplay::Audio::RunnerSoundController>(
            [this](Gameplay::Audio::RunnerSoundController& controller) {
                // Gives the controller one entry per clip in `runnerClips`, so a test changes the
                // sounds by changing that list before SetUp. Later changes to it are not picked up
                // here.
                for (const auto& [kind, clip] : runnerClips) {
                    controller._audioItemControllers.emplace_back(kind, clip);
                }
            });
        sceneScope = scene->CreateChild("Scene")->AddComponent<SceneScope>([this](SceneScope& scope) {
            // The lambda holds a bare pointer to the fixture, so the scope may be configured only
            // while the fixture lives.
            scope.configure = [this](Platform::DI::ContainerBuilder& builder) { RegisterSceneServices(builder); };
        });
    }

    void RegisterSceneServices(Platform::DI::ContainerBuilder& builder) {
        namespace Managers = Brask::Application::Episodes::Managers;
        namespace Scores = Brask::Application::Scores;
        // Registered under the audio interface for runner sounds, which is how the items' code
        // asks for it.
        builder.RegisterInstance(runnerSounds)
            .As<Brask::Application::Audio::Controllers::IAudioController<RunnerSoundKind>>();
        builder.RegisterInstance(std::make_shared<Gameplay::Items::Persons::Balances::ScoreBalance>()).AsInterfaces();
        // Taken as a weak pointer so that the closures in the container do not keep the manager
        // alive. The fixture's `keys` member is the owner, and once it lets go the function
        // returns null.
        std::weak_ptr<EpisodeManagerWithKeys> manager = keys;
        // What is registered is a function that looks the manager up, not the manager itself, so
        // each call gives the object as it stands at that time.
        builder.RegisterValue<Platform::DI::Func<Managers::IEpisodeManager>>([manager](Platform::DI::IResolver&) {
            return Platform::DI::Func<Managers::IEpisodeManager>(
                [manager]() -> std::shared_ptr<Managers::IEpisodeManager> { return manager.lock(); });
        });
        // The weak pointer is bound to the provider present at registration. Assigning another
        // provider to `score` afterwards would not reach the items, so a test should change the
        // existing one.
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
        // Filled from inside the build callback, which captures it by reference, so the result
        // depends on BuildObject running the callback before it returns.
        std::shared_ptr<TScope> itemScope;
        Engine().BuildObject(nullptr, name, [&](Eng::SceneObject& root) {
            root.AddComponent<Gameplay::PositionableController>();
            itemScope = root.AddComponent<TScope>();
            // Makes the scene scope the parent, so that services the item scope does not register
            // itself, such as score and keys, are found there. It is set before the rest of the
            // object is built.
            itemScope->parent = sceneScope;
            build(root);
        });
        return itemScope;
    }

    // Each item is spawned at distance 100 on level 0 and awaited until it stands there; the test holds it, as
    // the spawner's registry would.
    std::shared_ptr<Gameplay::Items::Props::PathItems::Prop> SpawnProp(bool hasKey) {
        namespace Props = Gameplay::Items::Props;
        // Builds a prop with both variants, an effect and a key object. The callback also stores
        // the controller and the key object in the fixture, so that a test can inspect them after
        // the spawn.
        propScope = MakeItemScope<TestPropScope>("Prop", [this](Eng::SceneObject& root) {
            root.AddComponent<Platform::Animation::Animator>();
            propController = root.AddComponent<Props::Controllers::PropController>();
            propController->_breakableHeavy = AddVariant(root, "Heavy");
            propController->_breakableLite = AddVariant(root, "Lite");
            propController->_effect = root.CreateChild("Effect")->AddComponent<Eng::ParticleSystem>();
            propController->_placeToBreak = Props::Controllers::PlaceToBreak::Top;
            // The key object is part of the prop whatever `hasKey` says; the flag itself travels
            // only in the creation parameters below.
            rustKey = root.CreateChild("RustKey");
            rustKey->AddComponent<Gameplay::Items::RustKeys::Controllers::RustKeyController>();
        });
        // The scope returns a general path item, so it is cast to the concrete prop. The pointer
        // would be null if the scope's factory made something else.
        prop = std::dynamic_pointer_cast<Props::PathItems::Prop>(
            Await(propScope->CreatePathItemAsync(Gameplay::Spawning::PathItems::Factories::Props::PropParameters(
                100.0f, 0, hasKey, Gameplay::Timings::Pendulum::PendulumKind::Perfect1500))));
        return prop;
    }

    std::shared_ptr<Gameplay::Items::Hydrants::PathItems::Hydrant> SpawnHydrant() {
        // Builds a hydrant with an animator and a speaker on the root, added before the
        // controller, and separate children for the water and for the tilt.
        hydrantScope = MakeItemScope<TestHydrantScope>("Hydrant", [this](Eng::SceneObject& root) {
            root.AddComponent<Platform::Animation::Animator>();
            AddSpeaker(root);
            // The inner callback captures `root` by reference, which is valid only while the
            // object is being built, so it must not be kept for later.
            root.AddComponent<Gameplay::Items::Hydrants::Controllers::HydrantController>(
                [this, &root](Gameplay::Items::Hydrants::Controllers::HydrantController& controller) {
                    controller._waterParticleSystem = root.CreateChild("Water")->AddComponent<Eng::ParticleSystem>();
                    controller._breakAnimationTransform = root.CreateChild("Tilt")->TransformPtr();
                    controller._waterSound = waterSound;
                });
        });
        // Created with the shared interactable parameters, so its pendulum kind is the one tests
        // expect from InteractableParameters.
        hydrant = std::dynamic_pointer_cast<Gameplay::Items::Hydrants::PathItems::Hydrant>(
            Await(hydrantScope->CreatePathItemAsync(InteractableParameters(100.0f, 0))));
        return hydrant;
    }

    std::shared_ptr<Gameplay::Items::RoadSigns::PathItems::RoadSignBo> SpawnRoadSign() {
        roadSignScope = MakeItemScope<TestRoadSignScope>("RoadSign", [this](Eng::SceneObject& root) {
            // The controller sits on this child rather than on the root, and `sign` is kept so
            // that a test can look at the child apart from the item's own object.
            sign = root.CreateChild("Sign");
            sign->AddComponent<Gameplay::Items::RoadSigns::Controllers::RoadSignController>();
        });
        roadSign = std::dynamic_pointer_cast<Gameplay::Items::RoadSigns::PathItems::RoadSignBo>(
            Await(roadSignScope->CreatePathItemAsync(InteractableParameters(100.0f, 0))));
        return roadSign;
    }

    std::shared_ptr<Gameplay::Items::StartPoints::PathItems::StartPoint> SpawnStartPoint() {
        // Uses the game's own scope class, as no tap input is replaced here, and adds nothing
        // beyond what MakeItemScope puts on the object.
        startPointScope = MakeItemScope<Gameplay::Items::StartPoints::Installations::StartPointScope>(
            "StartPoint", [](Eng::SceneObject&) {});
        // A start point takes the plain item parameters, which here carry just a distance and a
        // level and no pendulum kind.
        startPoint = std::dynamic_pointer_cast<Gameplay::Items::StartPoints::PathItems::StartPoint>(
            Await(startPointScope->CreatePathItemAsync(
                Gameplay::Spawning::PathItems::Factories::Common::ItemParameters(100.0f, 0))));
        return startPoint;
    }

    static Gameplay::Spawning::PathItems::Factories::Interactables::InteractableItemParameters InteractableParameters(
        float distance, std::int32_t groundLevel) {
        // The one place where the pendulum kind of spawned hydrants and road signs is chosen.
        // Tests compare against this value, so changing it means changing them as well.
        return {distance, groundLevel, Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000};
    }

    // A variant that breaks at an impact of 150 (a striker of mass 2), on a kinematic body.
    std::shared_ptr<Gameplay::Items::Props::Controllers::BreakableV2> AddVariant(Eng::SceneObject& root,
                                                                                 const std::string& name) {
        auto variant = root.CreateChild(name);
        // Collider, renderer and body are added before the breakable component, so they are
        // already on the object when it is created.
        variant->AddComponent<Platform::Physics::BoxCollider>();
        variant->AddComponent<Eng::Renderer>();
        // A kinematic body is not moved by forces or gravity, so the variant stays where it was
        // placed when something strikes it.
        variant->AddComponent<Platform::Physics::RigidBody>()->SetIsKinematic(true);
        return variant->AddComponent<Gameplay::Items::Props::Controllers::BreakableV2>(
            [this](Gameplay::Items::Props::Controllers::BreakableV2& b) {
                // Both variants of a prop get the same settings, so a difference in how they
                // behave in a test does not come from the threshold or the debris.
                b.UseCollisionForce = true;
                b.CollisionForce = 150.0f;
                b.BrokenTemplates = {debris};
            });
    }

    // Runner clips by kind, set before SetUp runs the fixture's scene; short by default.
    std::vector<std::pair<RunnerSoundKind, Clip>> runnerClips = {
        {RunnerSoundKind::KeyFound, MakeClip("KeyFound", 0.1f)}, {RunnerSoundKind::DropKey, MakeClip("DropKey", 0.1f)}};
    // The owning reference to the keys and episode manager; the container holds it only weakly.
    std::shared_ptr<EpisodeManagerWithKeys> keys;
    std::shared_ptr<Brask::Application::Scores::ScoreProvider> score;
    std::shared_ptr<Gameplay::Audio::RunnerSoundController> runnerSounds;
    // Parent of every item scope made by MakeItemScope, and therefore the place where their shared
    // services come from.
    std::shared_ptr<SceneScope> sceneScope;
    // Much longer than the default runner clips, 2.0 against 0.1.
    Clip waterSound = MakeClip("Water", 2.0f);
    // One template shared by all variants. It is made when the fixture is constructed, so it is
    // ready before any spawn.
    const std::shared_ptr<const Platform::Scenes::Template> debris =
        std::make_shared<const Platform::Scenes::Template>(Platform::Scenes::Template{"Debris", nullptr});

    // From here on the members stay null until the matching Spawn method has run. Spawning the
    // same kind again overwrites them, so a test that needs two items of a kind has to keep the
    // returned pointer of the first.
    std::shared_ptr<TestPropScope> propScope;
    std::shared_ptr<Gameplay::Items::Props::Controllers::PropController> propController;
    // The prop's child that carries the key controller, present even for a prop spawned without a
    // key.
    std::shared_ptr<Eng::SceneObject> rustKey;
    std::shared_ptr<Gameplay::Items::Props::PathItems::Prop> prop;
    std::shared_ptr<TestHydrantScope> hydrantScope;
    std::shared_ptr<Gameplay::Items::Hydrants::PathItems::Hydrant> hydrant;
    std::shared_ptr<TestRoadSignScope> roadSignScope;
    std::shared_ptr<Eng::SceneObject> sign;
    std::shared_ptr<Gameplay::Items::RoadSigns::PathItems::RoadSignBo> roadSign;
    // Kept next to its item, as for the other kinds, so that a test can resolve services from the
    // scope the item was created in.
    std::shared_ptr<Gameplay::Items::StartPoints::Installations::StartPointScope> startPointScope;
    std::shared_ptr<Gameplay::Items::StartPoints::PathItems::StartPoint> startPoint;
};

}  // namespace Kavu::Testing::ItemScene
