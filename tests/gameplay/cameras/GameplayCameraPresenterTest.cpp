/*
 * Checks which camera switches GameplayCameraPresenter passes on, with a recording fake in place
 * of the camera presenter it drives. The presenter gets its player through a function, so the test
 * swaps the player between calls and reads from the recorded targets which one was used. The
 * fake's switches share one completion source, which lets the test decide when they end.
 */
#include "gameplay/cameras/GameplayCameraPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay::Cameras {
namespace {

namespace Fakes = Kavu::Testing::SceneFakes;
using Fakes::Call;

// Records each switch with its kind, direction and the name of the target's object.
class RecordingCameraPresenter : public virtual ICameraPresenter<CameraKind>, public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> SetCameraAsync(CameraKind kind, bool backward,
                                           std::shared_ptr<Platform::Engine::Transform> target) override {
        Fakes::Record("CameraPresenter", "SetCameraAsync",
                      {{"kind", Platform::Text::EnumName(kind)},
                       {"backward", backward ? "true" : "false"},
                       {"target", target ? target->SceneObject().Name() : ""}});
        // Each recorded switch hands out a task of the same source, so a single TrySetResult
        // completes them together.
        return _settled.GetTask();
    }
    Platform::Async::Task<> SetCameraAsync(
        CameraKind kind, bool backward,
        std::shared_ptr<Items::Persons::ICameraLookAtAndFollowTransform> target) override {
        // Forwards to the transform overload, so a switch aimed at a person is still recorded once
        // and in the same form. The target is dereferenced here and must not be null, unlike in
        // that overload.
        return SetCameraAsync(kind, backward, target->CameraLookAtAndFollowTransform());
    }
    Platform::Async::Task<> SetCameraAsync(CameraKind) override { return Platform::Async::CompletedTask(); }

    Platform::Async::CompletionSource<> _settled;
};

class GameplayCameraPresenterTest : public Kavu::Testing::EngineFixture {};

TEST_F(GameplayCameraPresenterTest, EverySwitchAimsForwardAtThePlayerReadAtTheCall) {
    const auto scene = Engine().CreateScene("Level");
    const auto first = std::make_shared<Fakes::Player>();
    first->target = scene->CreateChild("First")->Transform().SharedFromThis();
    const auto second = std::make_shared<Fakes::Player>();
    second->target = scene->CreateChild("Second")->Transform().SharedFromThis();
    std::shared_ptr<Items::Persons::Players::IPlayer> current = first;
    const auto cameras = std::make_shared<RecordingCameraPresenter>();
    // The lambda captures `current` by reference, so a later assignment to it changes the player
    // the presenter gets.
    const auto presenter = std::make_shared<GameplayCameraPresenter>(
        Platform::DI::Func<Items::Persons::Players::IPlayer>([&current] { return current; }), cameras);

    const auto run = presenter->SetRunCameraAsync();
    current = second;
    const auto intro = presenter->SetIntroCameraAsync();
    presenter->SetRunDistantCamera();
    // The target is given explicitly here, so "First" is expected although the current player is
    // already the second.
    const auto trap = presenter->SetCameraAsync(CameraKind::ChasmTrap, first);

    ExpectSequence(
        {Call("CameraPresenter", "SetCameraAsync", {{"kind", "Run"}, {"backward", "false"}, {"target", "First"}}),
         Call("CameraPresenter", "SetCameraAsync", {{"kind", "Intro"}, {"backward", "false"}, {"target", "Second"}}),
         Call("CameraPresenter", "SetCameraAsync",
              {{"kind", "RunDistant"}, {"backward", "false"}, {"target", "Second"}}),
         Call("CameraPresenter", "SetCameraAsync",
              {{"kind", "ChasmTrap"}, {"backward", "false"}, {"target", "First"}})});
    // The switch stays pending until the source is set, which shows that the returned task follows
    // the camera presenter's own.
    EXPECT_FALSE(intro.IsCompleted());
    cameras->_settled.TrySetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(intro.IsCompletedSuccessfully());
    EXPECT_TRUE(trap.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Cameras
