#include "gameplay/cameras/CameraPresenter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "app/CameraDirection.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/GameplayCameraController.h"
#include "platform/async/Cancellation.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Brask::Gameplay::Cameras {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Platform::Cameras::VirtualCamera;

// Moves its virtual camera a little every frame while `moving`.
class Drift : public Eng::Component {
public:
    bool moving = false;

    void OnUpdate() override {
        if (moving) {
            const auto camera = SceneObject().FindComponent<VirtualCamera>();
            auto state = camera->State();
            state.position.x += 0.01f;
            camera->PlaceAt(state);
        }
    }
};

// A brain, a controller with a Run and an Intro preset, and a target, in a scene of their own.
class CameraPresenterTest : public Kavu::Testing::EngineFixture {
protected:
    void Build(float blendSeconds) {
        scene = Engine().CreateScene("Level");
        const auto brainObject = scene->CreateChild("Brain");
        brain = brainObject->AddComponent<Platform::Cameras::CameraBrain>(
            [blendSeconds](Platform::Cameras::CameraBrain& b) { b.blendSeconds = blendSeconds; });
        const auto rig = scene->CreateChild("Cameras");
        std::vector<std::shared_ptr<RunnerCameraItemController>> items;
        for (const auto kind : {CameraKind::Run, CameraKind::Intro}) {
            const auto object = rig->CreateChild(Platform::Text::EnumName(kind));
            cameras[kind] = object->AddComponent<VirtualCamera>();
            object->AddComponent<Drift>();
            items.push_back(object->AddComponent<RunnerCameraItemController>(
                [kind](RunnerCameraItemController& item) { item._cameraKind = kind; }));
        }
        controller = rig->AddComponent<GameplayCameraController>(
            [&](GameplayCameraController& c) { c._cameraItems.assign(items.begin(), items.end()); });
        target = scene->CreateChild("Target")->Transform().SharedFromThis();
        presenter = std::make_shared<CameraPresenter<CameraKind>>(controller, brain, scope.Token());
    }

    std::shared_ptr<VirtualCamera> Camera(CameraKind kind) const { return cameras.at(kind); }
    std::shared_ptr<Drift> DriftOf(CameraKind kind) const { return Camera(kind)->SceneObject().FindComponent<Drift>(); }

    // Steps until the task ends and answers how long that took from now.
    std::int64_t MsUntilDone(const Platform::Async::Task<>& task) {
        const auto start = Engine().NowUs();
        Await(task, 5000);
        return (Engine().NowUs() - start) / 1000;
    }

    // The presenter's scope.
    Platform::Async::CancellationSource scope;
    std::shared_ptr<Eng::Scene> scene;
    std::map<CameraKind, std::shared_ptr<VirtualCamera>> cameras;
    std::shared_ptr<Platform::Cameras::CameraBrain> brain;
    std::shared_ptr<GameplayCameraController> controller;
    std::shared_ptr<Eng::Transform> target;
    std::shared_ptr<CameraPresenter<CameraKind>> presenter;
};

TEST_F(CameraPresenterTest, ASwitchWithoutBlendSettlesAtTheFirstLookAfterItGoesLive) {
    Build(0.0f);
    const auto settled = presenter->SetCameraAsync(CameraKind::Run, false, target);
    ASSERT_TRUE(RunUntil([this] { return brain->LiveCamera() != nullptr; }, 100));
    const auto liveAt = Engine().NowUs();
    RunFor(90);
    EXPECT_FALSE(settled.IsCompleted());
    Await(settled, 100);
    EXPECT_GE(Engine().NowUs() - liveAt, 100'000);

    // The live camera again: lowered, raised, and settled at the next still look.
    EXPECT_LE(MsUntilDone(presenter->SetCameraAsync(CameraKind::Run, false, target)), 120);
    EXPECT_EQ(Camera(CameraKind::Run)->Priority(), 2);
}

TEST_F(CameraPresenterTest, NoSettlingDuringABlendEvenWhenTheViewHolds) {
    Build(0.5f);
    Await(presenter->SetCameraAsync(CameraKind::Run, false, target));
    // Both presets at one pose: the blend shows no movement.
    Camera(CameraKind::Intro)->PlaceAt(Camera(CameraKind::Run)->State());
    const auto settled = presenter->SetCameraAsync(CameraKind::Intro);

    EXPECT_EQ(Camera(CameraKind::Run)->Priority(), 1);
    const auto ms = MsUntilDone(settled);
    EXPECT_GE(ms, 500);
    EXPECT_LE(ms, 650);
}

TEST_F(CameraPresenterTest, AMovingViewSettlesOnlyOnceItStays) {
    Build(0.0f);
    DriftOf(CameraKind::Run)->moving = true;
    const auto settled = presenter->SetCameraAsync(CameraKind::Run, false, target);
    RunFor(1000);
    EXPECT_FALSE(settled.IsCompleted());

    DriftOf(CameraKind::Run)->moving = false;
    const auto ms = MsUntilDone(settled);
    EXPECT_GE(ms, 100);
    EXPECT_LE(ms, 210);
}

// A caller in a scene that is gone goes no further: the await ends cancelled, not settled.
TEST_F(CameraPresenterTest, AnUnloadedBrainEndsTheAwaitCancelledAtItsNextLookAndTheScopesEndAtOnce) {
    struct Case {
        const char* ended;
        bool destroyBrain;
        std::int64_t withinMs;
    };
    for (const auto& row : {Case{.ended = "brain unloaded", .destroyBrain = true, .withinMs = 110},
                            Case{.ended = "scope ended", .destroyBrain = false, .withinMs = 10}}) {
        scope = {};
        Build(0.0f);
        DriftOf(CameraKind::Run)->moving = true;
        const auto settled = presenter->SetCameraAsync(CameraKind::Run, false, target);
        RunFor(300);
        if (row.destroyBrain) {
            Eng::Destroy(brain->SceneObject());
        } else {
            scope.Cancel();
        }

        const auto start = Engine().NowUs();
        RunUntil([&] { return settled.IsCompleted(); }, 1000);
        EXPECT_LE((Engine().NowUs() - start) / 1000, row.withinMs) << row.ended;
        EXPECT_TRUE(settled.IsCanceled()) << row.ended;
        Engine().UnloadScene(scene);
    }
}

// The engine's end cancels the await between two looks; the settle's coroutine unwinds from there, its brain
// reference and its first wait already gone, and must free each of them once.
TEST_F(CameraPresenterTest, AnAwaitStillSettlingWhenTheEngineGoesUnwindsCleanly) {
    Build(0.0f);
    DriftOf(CameraKind::Run)->moving = true;
    const auto settled = presenter->SetCameraAsync(CameraKind::Run, false, target);
    RunFor(300);
    EXPECT_FALSE(settled.IsCompleted());
    // Only the scene keeps the brain now, as in a game scene.
    presenter.reset();
    controller.reset();
    brain.reset();
    cameras.clear();
}

TEST_F(CameraPresenterTest, AKindWithoutAPresetFailsAfterTheLiveCameraWasLowered) {
    Build(0.0f);
    Await(presenter->SetCameraAsync(CameraKind::Run, false, target));

    const auto data = Kavu::Testing::ExpectKavuException(
        [this] { static_cast<void>(presenter->SetCameraAsync(CameraKind::Chasm, false, target)); },
        "CameraItemPair not found", {"cameraKind"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "cameraKind"), "Chasm");
    EXPECT_EQ(Camera(CameraKind::Run)->Priority(), 1);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Cameras
