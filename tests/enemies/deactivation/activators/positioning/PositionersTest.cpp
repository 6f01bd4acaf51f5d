/*
 * Runs RootMotionPositioner over fakes that log their steps, and pins the order in which a person
 * is placed: pose first, then root motion off, then the move, and only then the object is shown.
 * The steps up to the start of the move happen within the call to PositionAsync; the last one
 * waits for the move's task, which a test ends or fails through RecordingMovable. A further test
 * covers the positioner without root motion, which does nothing but fail its task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enemies/deactivation/activators/positioning/NoRootMotionPositioner.h"
#include "enemies/deactivation/activators/positioning/root_motion/RootMotionPositioner.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Errors.h"
#include "platform/text/NumberText.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/FakePathFollower.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/fakes/RecordingPlayerServices.h"
#include "tests/support/fakes/RecordingRootMotionSwitcher.h"

namespace Kavu::Testing::Enemies {
namespace {

namespace Gameplay = Brask::Gameplay;
namespace Positioning = Persons::Enemies::Deactivation::Activators::Positioning;

// Each fake records the one step of the placing it takes, as `animator <fake> <step> [fields]`.
class RecordingDistance : public virtual Gameplay::IDistanceProvider, public virtual Platform::Engine::Managed {
public:
    float Distance() const override { return distance; }
    void SetDistance(float value) override {
        Record("DistanceProvider", "SetDistance", {{"distance", Platform::Text::FormatFloat(value)}});
        distance = value;
    }
    // The other ways to change the distance throw, so a placing that took one of them instead of
    // SetDistance would fail the test.
    void SetClosestPoint(Platform::Engine::Vector3) override { throw Platform::Engine::NotImplementedError(); }
    void IncreaseDistance(float) override { throw Platform::Engine::NotImplementedError(); }

    float distance = 0.0F;
};

class RecordingSceneObject : public virtual Gameplay::ISceneObjectController, public virtual Platform::Engine::Managed {
public:
    void SetSceneObjectActive(bool value) override {
        Record("SceneObject", "SetSceneObjectActive", {{"active", value ? "true" : "false"}});
    }
    Platform::Engine::Transform& Transform() override { throw Platform::Engine::NotImplementedError(); }
};

// Its move ends when the test says so.
class RecordingMovable : public virtual Gameplay::IMovablePresenter, public virtual Platform::Engine::Managed {
public:
    // Nothing in this fake raises the event, so a positioner can learn of the end of the move only
    // from the task of MoveAlongPath.
    Platform::Engine::EventView<const Gameplay::MovedAlongPathData&> MovedAlongPath() override {
        return Platform::Engine::EventView(_moved);
    }
    // Calls hand out the task of one and the same source, so a single result or exception set by
    // the test ends whatever move was started.
    Async::Task<> MoveAlongPath() override {
        Record("MovablePresenter", "MoveAlongPath");
        return move.GetTask();
    }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}

    Async::CompletionSource<> move;

private:
    Platform::Engine::Event<const Gameplay::MovedAlongPathData&> _moved;
};

class RecordingPathFollower : public FakePathFollower {
public:
    // Only this overload is logged. Overriding it hides the base's other overloads of the same
    // name, which the using line below brings back.
    void Actualize() override { Record("PathFollower", "Actualize"); }
    using FakePathFollower::Actualize;
};

class RecordingGroundLevel : public PlayerAnimation::RecordingGroundLevelProvider {
public:
    // Stores the level as well as logging it, so that a later read through the base fake agrees.
    // SetGrounded, which the sequence below also expects, is logged by the base and needs no
    // override here.
    void SetGroundLevel(std::int32_t value) override {
        Record("GroundLevelProvider", "SetGroundLevel", {{"level", std::to_string(value)}});
        groundLevel = value;
    }
};

class RecordingRotation : public RecordingRotationProvider {
public:
    void SetRotation(bool backward, float angle) override {
        Record("RotationProvider", "SetRotation",
               {{"backward", backward ? "true" : "false"}, {"angle", Platform::Text::FormatFloat(angle)}});
        // The qualified name runs the base version, which keeps the fake's own state up to date;
        // an unqualified call would come back to this override without end.
        RecordingRotationProvider::SetRotation(backward, angle);
    }
    using RecordingRotationProvider::SetRotation;
};

class PositionersTest : public EngineFixture {
protected:
    // Kept as a member because the tests end the move through it. The other fakes are handed over
    // without a handle, since the log tells all that is asked of them.
    std::shared_ptr<RecordingMovable> movable = std::make_shared<RecordingMovable>();
    // Has to be declared after movable: members are initialised in the order of their declaration,
    // and this initialiser passes movable on.
    std::shared_ptr<Positioning::RootMotion::RootMotionPositioner> positioner =
        std::make_shared<Positioning::RootMotion::RootMotionPositioner>(
            std::make_shared<RecordingDistance>(), std::make_shared<RecordingSceneObject>(), movable,
            std::make_shared<RecordingPathFollower>(), std::make_shared<RecordingRootMotionSwitcher>(),
            std::make_shared<RecordingGroundLevel>(), std::make_shared<RecordingRotation>(),
            std::make_shared<RecordingVelocityProvider>());
};

TEST_F(PositionersTest, TheRootMotionPlacingSetsThePoseWithinTheCallAndShowsThePersonOnlyOnceMovedThere) {
    // The rotation is built from the backward flag alone, and the angle of 180 expected below
    // follows from it.
    const auto placed = positioner->PositionAsync(88.5F, 2, Gameplay::Rotation(true));
    ExpectSequence({
        {.channel = "animator",
         .subject = "RotationProvider",
         .verb = "SetRotation",
         .fields = {{"backward", "true"}, {"angle", "180"}}},
        {.channel = "animator",
         .subject = "VelocityProvider",
         .verb = "SetBackwardDirection",
         .fields = {{"backward", "true"}}},
        {.channel = "animator", .subject = "GroundLevelProvider", .verb = "SetGroundLevel", .fields = {{"level", "2"}}},
        {.channel = "animator", .subject = "GroundLevelProvider", .verb = "SetGrounded", .fields = {}},
        {.channel = "animator", .subject = "DistanceProvider", .verb = "SetDistance", .fields = {{"distance", "88.5"}}},
        {.channel = "animator", .subject = "PathFollower", .verb = "Actualize", .fields = {}},
        {.channel = "animator",
         .subject = "RootMotionSwitcher",
         .verb = "EnableRootMotion",
         .fields = {{"enable", "false"}, {"velocity", "0"}}},
        // Again after the switch, which hands the follower the animation's last pose.
        {.channel = "animator", .subject = "PathFollower", .verb = "Actualize", .fields = {}},
        {.channel = "animator", .subject = "MovablePresenter", .verb = "MoveAlongPath", .fields = {}},
    });
    // Nine is the length of the sequence above, so an extra animator event, such as showing the
    // object too early, would be noticed even if the order still matched.
    EXPECT_EQ(Engine().Events().Find({.channel = "animator", .subject = "", .verb = "", .fields = {}}).size(), 9U);
    // Passing frames must not end the placing. Only the move's task does, and until then the
    // person stays hidden.
    RunFrames(3);
    EXPECT_FALSE(placed.IsCompleted());
    ExpectNotLogged({.channel = "animator", .subject = "SceneObject", .verb = "", .fields = {}});

    // Ending the move lets the positioner show the object and finish within this call, with no
    // frame needed.
    movable->move.TrySetResult();
    EXPECT_TRUE(placed.IsCompletedSuccessfully());
    ExpectLogged({.channel = "animator",
                  .subject = "SceneObject",
                  .verb = "SetSceneObjectActive",
                  .fields = {{"active", "true"}}});
}

TEST_F(PositionersTest, AFailedMoveFailsThePlacingAndTheObjectStaysHidden) {
    const auto placed = positioner->PositionAsync(10.0F, 0, Gameplay::Rotation(false));
    // The exception comes out through the placing's task, and the step that would activate the
    // object is skipped, so a person whose move failed does not appear in the wrong place.
    movable->move.TrySetException(std::make_exception_ptr(std::runtime_error("object gone")));
    ASSERT_TRUE(placed.IsCompleted());
    EXPECT_THROW(placed.Result(), std::runtime_error);
    ExpectNotLogged({.channel = "animator", .subject = "SceneObject", .verb = "", .fields = {}});
}

TEST_F(PositionersTest, ThePositionerWithoutRootMotionFailsItsTaskAndTouchesNothing) {
    Positioning::NoRootMotion::NoRootMotionPositioner noRootMotion;
    // The call itself does not throw. The NotImplementedError is held in the returned task, which
    // is already complete, and comes out at Result.
    const auto placed = noRootMotion.PositionAsync(10.0F, 1, Gameplay::Rotation(true));
    ASSERT_TRUE(placed.IsCompleted());
    EXPECT_THROW(placed.Result(), Platform::Engine::NotImplementedError);
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
