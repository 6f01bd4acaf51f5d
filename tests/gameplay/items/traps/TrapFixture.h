#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/episodes/managers/IEpisodeManager.h"
#include "app/keys/KeysProvider.h"
#include "app/scores/IScoreProvider.h"
#include "app/scores/ScoreProvider.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "gameplay/cameras/IGameplayCameraPresenter.h"
#include "gameplay/items/check_points/doors/controllers/DoorsController.h"
#include "gameplay/items/check_points/padlocks/controllers/PadlockController.h"
#include "gameplay/items/check_points/padlocks/controllers/PadlocksController.h"
#include "gameplay/positioning/PositionableController.h"
#include "persons/CameraLookAtAndFollowController.h"
#include "persons/health/balances/ScoreBalance.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"
#include "platform/text/Enum.h"
#include "tests/app/WidgetFixture.h"

// What the trap and check point scopes take from the gameplay scene, as recording fakes, and a fixture that
// builds item scopes under them.
namespace Kavu::Testing::Traps {

namespace Cameras = Brask::Gameplay::Cameras;
namespace Persons = Brask::Gameplay::Items::Persons;
using Cameras::CameraKind;

// A missing transform gives an empty path, so a camera call without a target can still be
// recorded.
inline std::string TargetPath(const std::shared_ptr<Platform::Engine::Transform>& transform) {
    return transform ? transform->SceneObject().Path() : std::string();
}

// Records `camera GameplayCameraPresenter SetCameraAsync kind=<member> target=<path>`; every camera settles at
// once.
class RecordingGameplayCameraPresenter : public virtual Cameras::IGameplayCameraPresenter,
                                         public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> SetRunCameraAsync() override { return Record("SetRunCameraAsync"); }
    // The interface returns nothing here, so the finished task is dropped; the log entry has been
    // written by then.
    void SetRunDistantCamera() override { Record("SetRunDistantCamera").Forget(); }
    Platform::Async::Task<> SetIntroCameraAsync() override { return Record("SetIntroCameraAsync"); }
    Platform::Async::Task<> SetCameraAsync(CameraKind cameraKind,
                                           std::shared_ptr<Persons::ICameraLookAtAndFollowTransform> target) override {
        // The log holds just a path, so the object is kept as well for tests that compare
        // identity. It is replaced by the next call that names a target.
        lastTarget = target;
        // The target itself must not be null, since its transform is read here; the transform may
        // be.
        return Record("SetCameraAsync", {{"kind", Platform::Text::EnumName(cameraKind)},
                                         {"target", TargetPath(target->CameraLookAtAndFollowTransform())}});
    }

    std::shared_ptr<Persons::ICameraLookAtAndFollowTransform> lastTarget;

private:
    // Finds the engine through its current instance, so the fakes need no link to the fixture. The
    // finished task lets awaiting code go on without running frames.
    static Platform::Async::Task<> Record(std::string verb, Platform::Engine::LogFields fields = {}) {
        Platform::Engine::HeadlessEngine::Current().Record("camera", "GameplayCameraPresenter", std::move(verb),
                                                           std::move(fields));
        return Platform::Async::CompletedTask();
    }
};

// Records `camera CameraPresenter SetCameraAsync kind=<member> backward=<flag> target=<path>`; every camera
// settles at once.
class RecordingCameraPresenter : public virtual Cameras::ICameraPresenter<CameraKind>,
                                 public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> SetCameraAsync(CameraKind cameraKind, bool backwardDirection,
                                           std::shared_ptr<Platform::Engine::Transform> target) override {
        return Record(cameraKind, backwardDirection, TargetPath(target));
    }
    Platform::Async::Task<> SetCameraAsync(CameraKind cameraKind, bool backwardDirection,
                                           std::shared_ptr<Persons::ICameraLookAtAndFollowTransform> target) override {
        return Record(cameraKind, backwardDirection, TargetPath(target->CameraLookAtAndFollowTransform()));
    }
    // Logs the same fields as a forward call with a null transform: backward is false and the
    // target is empty.
    Platform::Async::Task<> SetCameraAsync(CameraKind cameraKind) override { return Record(cameraKind, false, ""); }

private:
    // The overloads share one verb and one set of fields, so a log query does not depend on which
    // overload the code under test picked.
    static Platform::Async::Task<> Record(CameraKind kind, bool backward, std::string target) {
        Platform::Engine::HeadlessEngine::Current().Record("camera", "CameraPresenter", "SetCameraAsync",
                                                           {{"kind", Platform::Text::EnumName(kind)},
                                                            {"backward", backward ? "true" : "false"},
                                                            {"target", std::move(target)}});
        return Platform::Async::CompletedTask();
    }
};

// The current episode as the check point reads it: its key counts.
class KeysEpisodeManager : public virtual Brask::Application::Episodes::Managers::IEpisodeManager,
                           public Brask::Application::Keys::KeysProvider {
public:
    // The two counts are passed to the real key provider, which does the counting; the episode
    // side around it does nothing.
    KeysEpisodeManager(std::int32_t requiredCount, std::int32_t savedKeys)
        : KeysProvider(requiredCount, savedKeys, {}, nullptr) {}

    void SelectNextEpisode() override {}
    Platform::Async::Task<> LoadEpisodeGameplayAsync(
        Brask::Application::Episodes::Configs::Base::EpisodeKind) override {
        return Platform::Async::CompletedTask();
    }
    // There is no built episode behind this fake, so code that reads one must not be run against
    // it.
    std::shared_ptr<Brask::Application::Episodes::Built::IBuiltEpisode> GetBuiltEpisode() const override {
        return nullptr;
    }
};

// Stands in for the gameplay scene's scope: the score balance, the two camera presenters, and the score provider
// and episode manager as the scene publishes them.
class SceneServices : public Platform::DI::ContainerScope {
public:
    // The services are public and held here, so a test can inspect the same objects that the item
    // scopes resolve.
    std::shared_ptr<RecordingGameplayCameraPresenter> gameplayCameras =
        std::make_shared<RecordingGameplayCameraPresenter>();
    std::shared_ptr<RecordingCameraPresenter> cameras = std::make_shared<RecordingCameraPresenter>();
    // Starts at zero, so a test can read the total as the sum of awards: one award of 200 gives
    // 200, a second gives 400.
    std::shared_ptr<Brask::Application::Scores::ScoreProvider> score =
        std::make_shared<Brask::Application::Scores::ScoreProvider>(0);
    // Three keys are required and none is saved. A test that needs other counts assigns a new
    // manager here.
    std::shared_ptr<KeysEpisodeManager> episode = std::make_shared<KeysEpisodeManager>(3, 0);

    // Runs when the scope builds its container. The presenters are registered as instances, so
    // assigning a different one to the fields afterwards does not reach the container.
    void Configure(Platform::DI::ContainerBuilder& builder) override {
        builder.RegisterInstance(std::make_shared<Persons::Balances::ScoreBalance>())
            .As<Persons::Balances::IScoreBalance>();
        builder.RegisterInstance(gameplayCameras).As<Cameras::IGameplayCameraPresenter>();
        builder.RegisterInstance(cameras).As<Cameras::ICameraPresenter<CameraKind>>();
        // Bound to the provider held at this moment. Unlike the episode below, a provider assigned
        // to the field later is not picked up.
        std::weak_ptr<Brask::Application::Scores::ScoreProvider> weakScore = score;
        // Registered as a function, so the score is fetched when it is called. The weak pointer
        // keeps the registration from extending the provider's life; once that is gone the
        // function returns null.
        builder.RegisterValue<Platform::DI::Func<Brask::Application::Scores::IScoreProvider>>(
            [weakScore](Platform::DI::IResolver&) {
                return Platform::DI::Func<Brask::Application::Scores::IScoreProvider>(
                    [weakScore] { return weakScore.lock(); });
            });
        // Read at each call, so a test may replace the episode before a scope starts.
        std::weak_ptr<SceneServices> self = SceneObject().FindComponent<SceneServices>();
        // Captures the component weakly, because a strong pointer inside its own registration
        // could keep it alive. Going through the component rather than the episode is what makes a
        // replaced episode visible.
        builder.RegisterValue<Platform::DI::Func<Brask::Application::Episodes::Managers::IEpisodeManager>>(
            [self](Platform::DI::IResolver&) {
                return Platform::DI::Func<Brask::Application::Episodes::Managers::IEpisodeManager>(
                    [self]() -> std::shared_ptr<Brask::Application::Episodes::Managers::IEpisodeManager> {
                        const auto services = self.lock();
                        // After the scene scope is gone the caller gets null.
                        return services ? services->episode : nullptr;
                    });
            });
    }
};

// Base for tests that need item scopes under a scene scope. The static helpers add the parts which
// particular items expect on their objects, and are meant to be called from a build function.
class TrapFixture : public WidgetFixture {
protected:
    using Build = std::function<void(Platform::Engine::SceneObject&)>;

    void SetUp() override {
        WidgetFixture::SetUp();
        // This name appears in logged camera targets, as in "Level/Gameplay/Fence/CameraTarget",
        // so renaming it breaks those expectations.
        const auto root = scene->CreateChild("Gameplay");
        services = root->AddComponent<SceneServices>();
    }

    // Builds an item scope's object as a template gives it, under the scene's scope: the positionable component,
    // whatever `build` adds, then the scope.
    template <class TScope>
    std::shared_ptr<TScope> MakeItemScope(const std::string& name, Build build = nullptr) {
        // The build function is copied into the template, which therefore does not depend on this
        // call's argument.
        const Platform::Scenes::Template templ{name, [build](Platform::Engine::SceneObject& root) {
                                                   root.AddComponent<Brask::Gameplay::PositionableController>();
                                                   // An empty function would throw when called, and the
                                                   // default is empty.
                                                   if (build) {
                                                       build(root);
                                                   }
                                                   // The scope comes last so that the components it
                                                   // looks for on its object are already there.
                                                   root.AddComponent<TScope>();
                                               }};
        // Creating the object through the scene scope makes that scope the parent, which is how
        // the item reaches the cameras, score and episode. The scope component is then looked up
        // on the new object and returned.
        return services->CreateChildFromTemplate(templ, services->SceneObject().SharedFromThis())
            ->template FindComponent<TScope>();
    }

    // A camera target as content gives the electric fence and the chasm: a child with its own positionable
    // component beside the target.
    static void AddCameraTarget(Platform::Engine::SceneObject& root) {
        // The name is part of the logged target path that the camera tests compare.
        const auto target = root.CreateChild("CameraTarget");
        target->AddComponent<Brask::Gameplay::PositionableController>();
        target->AddComponent<Persons::CameraLookAtAndFollowController>();
    }

    // A check point as content gives it: `padlocks` padlocks, each with its key, two part renderers, animator and
    // 0.1 s sounds, and the doors with an animator that reads "SpeedMultiplier".
    static void AddCheckPoint(Platform::Engine::SceneObject& root, int padlocks) {
        using Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers::PadlockController;
        // Added before the padlocks exist; the loop below fills its list as they are made.
        const auto padlocksController =
            root.AddComponent<Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers::PadlocksController>();
        // With three padlocks the children are named Padlock0 to Padlock2, and the controller's
        // list follows the same order. Zero leaves the list empty and still adds the doors.
        for (int i = 0; i < padlocks; ++i) {
            const auto padlock = root.CreateChild("Padlock" + std::to_string(i));
            // Speaker and animator go on before the padlock controller, so they are present when
            // it is added.
            AddSpeaker(*padlock);
            padlock->AddComponent<Platform::Animation::Animator>();
            const auto key = padlock->CreateChild("Key");
            std::vector<std::shared_ptr<Platform::Engine::Renderer>> renderers;
            for (const char* part : {"Body", "Shackle"}) {
                renderers.push_back(padlock->CreateChild(part)->AddComponent<Platform::Engine::Renderer>());
            }
            // The lambda uses this iteration's key and renderers by reference, so it has to run
            // inside the call and must not be stored for later.
            padlocksController->_padlockControllers.push_back(
                padlock->AddComponent<PadlockController>([&](PadlockController& controller) {
                    controller._insertKeySound = MakeClip("InsertKey", 0.1f);
                    controller._turnKeySound = MakeClip("TurnKey", 0.1f);
                    controller._unlockSound = MakeClip("Unlock", 0.1f);
                    controller._dissolveSound = MakeClip("Dissolve", 0.1f);
                    controller._key = key;
                    controller._padlockPartRenderers = renderers;
                }));
        }
        const auto doors = root.CreateChild("Doors");
        AddSpeaker(*doors);
        // The animator needs this asset to have a "SpeedMultiplier" parameter at all. The padlock
        // animators above are left without one.
        doors->AddComponent<Platform::Animation::Animator>()->SetController(DoorsAnimatorController());
        using Brask::Gameplay::Items::CheckPoints::Doors::Controllers::DoorsController;
        doors->AddComponent<DoorsController>([](DoorsController& controller) {
            controller._slowOpenSound = MakeClip("SlowOpen", 0.1f);
            controller._fastOpenSound = MakeClip("FastOpen", 0.1f);
        });
    }

    // Milliseconds since `startUs` of each record from then on that matches the query.
    std::vector<std::int64_t> TimesOf(const Platform::Engine::LogQuery& query, std::int64_t startUs) {
        std::vector<std::int64_t> times;
        for (const auto* record : Engine().Events().Find(query)) {
            if (record->timeUs >= startUs) {
                // Record times are in microseconds and the division cuts the fraction: a start of
                // 2000000 and a record at 2150900 give 150.
                times.push_back((record->timeUs - startUs) / 1000);
            }
        }
        return times;
    }

    // Makes a new asset on each call, with one float parameter and a single state. It is static
    // because the static check point helper uses it.
    static std::shared_ptr<const Platform::Animation::AnimatorControllerAsset> DoorsAnimatorController() {
        using namespace Platform::Animation;
        return std::make_shared<const AnimatorControllerAsset>(AnimatorControllerAsset{
            .name = "Doors",
            .parameters = {AnimatorParameterDefinition{.name = "SpeedMultiplier", .type = ParameterType::Float}},
            .states = {AnimatorStateDefinition{.name = "Open"}}});
    }

    std::shared_ptr<SceneServices> services;
};

}  // namespace Kavu::Testing::Traps
