/*
 * Checks the life of a path item from creation through placement and re-use to destruction, mostly
 * through a wall scope and a test factory that remembers the last item made. Creating an item sets
 * its distance and level at once, while the scene object is moved only as frames run, so the tests
 * step frames by hand and compare the item's own values with the object's pose. Two tests work on
 * the item's core directly, one of them with a presenter whose signal the test raises.
 */
#include "gameplay/items/ItemImpl.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/items/installations/PathItemScope.h"
#include "gameplay/positioning/HasDistance.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "platform/async/Task.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/gameplay/items/PathItemScopes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing {
namespace {

namespace Eng = Platform::Engine;
namespace Gameplay = Brask::Gameplay;
using Eng::Quaternion;
using Eng::Vector3;
using Gameplay::Items::ItemKind;

// The height expected for one ground level: level 1 stands at 2.23 and level 2 at 4.46.
constexpr float StoreyHeight = 2.23f;

class ItemImplTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Engine().CreateScene("Level");
    }

    std::shared_ptr<WallScope> Scope(const char* name, Vector3 position = {},
                                     Quaternion rotation = Quaternion::Identity()) {
        return MakeItemScope<WallScope>(*scene, name, position, rotation);
    }

    // Reaches the test's own factory behind the interface the scope resolves, for its `last` item
    // and its `makeNone` switch.
    static std::shared_ptr<WallFactory> Factory(WallScope& scope) {
        return std::dynamic_pointer_cast<WallFactory>(
            scope.Resolve<PathItems::Factories::Common::IPathItemFactory<ItemParameters>>());
    }

    static void ExpectPose(const Eng::Transform& transform, Vector3 position, float yaw) {
        EXPECT_FLOAT_EQ(transform.Position().x, position.x);
        EXPECT_FLOAT_EQ(transform.Position().y, position.y);
        EXPECT_FLOAT_EQ(transform.Position().z, position.z);
        // The yaw is read back from a quaternion, so it is compared with a wider tolerance than
        // the position.
        EXPECT_NEAR(transform.Rotation().EulerAngles().y, yaw, 1e-3f);
    }

    std::shared_ptr<Eng::Scene> scene;
};

TEST_F(ItemImplTest, ANewItemReportsItsPlaceAtOnceAndIsPositionedTwoFramesLaterOnThePath) {
    const auto scope = Scope("Wall");
    // The task is kept rather than awaited, because the test has to look at the item before and
    // between the frames.
    const auto creation = scope->CreatePathItemAsync(ItemParameters(100.0f, 1));
    const auto item = Factory(*scope)->last;
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->Distance(), 100.0f);
    EXPECT_EQ(item->GroundLevel(), 1);
    EXPECT_FLOAT_EQ(scope->Resolve<Gameplay::IVerticalPositionProvider>()->VerticalPosition(), StoreyHeight);
    EXPECT_FALSE(item->AwaitPositionedAsync().IsCompleted());

    // The placement starts with the scope, in the next frame's start phase, and reports a frame later.
    RunFrames(1);
    EXPECT_FALSE(item->AwaitPositionedAsync().IsCompleted());
    EXPECT_FALSE(creation.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(creation.IsCompleted());
    EXPECT_TRUE(Eng::SameObject(creation.Result(), item));
    EXPECT_TRUE(item->AwaitPositionedAsync().IsCompleted());
    // Distance becomes x and the level becomes y: distance 100 on level 1 gives (100, 2.23, 0),
    // turned to a yaw of 90 degrees.
    ExpectPose(scope->Transform(), {100.0f, StoreyHeight, 0.0f}, 90.0f);
}

TEST_F(ItemImplTest, AnItemThatNeedsNoMoveIsPositionedInTheSameFrameAsOneThatMoved) {
    struct Case {
        const char* name;
        bool standsAtItsPose;
        bool componentEnabled;
    };
    for (const auto& row : {Case{.name = "Moved", .standsAtItsPose = false, .componentEnabled = true},
                            Case{.name = "AtItsPose", .standsAtItsPose = true, .componentEnabled = true},
                            Case{.name = "Disabled", .standsAtItsPose = false, .componentEnabled = false}}) {
        SCOPED_TRACE(row.name);
        // At distance 0 on level 0 the pose is the origin with a yaw of 90, so an object that
        // starts with that rotation has nothing left to move.
        const Quaternion rotation = row.standsAtItsPose ? Quaternion::Euler(0.0f, 90.0f, 0.0f) : Quaternion::Identity();
        const auto scope = Scope(row.name, {}, rotation);
        // Has to be set before the item is created, so that the component is already off when the
        // first frame runs.
        scope->SceneObject().FindComponent<Gameplay::PositionableController>()->SetEnabled(row.componentEnabled);
        const auto creation = scope->CreatePathItemAsync(ItemParameters(0.0f, 0));
        RunFrames(1);
        EXPECT_FALSE(creation.IsCompleted());
        RunFrames(1);
        EXPECT_TRUE(creation.IsCompleted());
        // The disabled case keeps its starting yaw of 0, which shows that creation completes on
        // the second frame even though nothing was placed.
        ExpectPose(scope->Transform(), {}, row.componentEnabled ? 90.0f : 0.0f);
    }
}

TEST_F(ItemImplTest, AScopeWhoseFactoryMakesNoItemCompletesAtOnceAndOneWithoutAFactoryFails) {
    const auto scope = Scope("Wall");
    Factory(*scope)->makeNone = true;
    const auto none = scope->CreatePathItemAsync(ItemParameters(10.0f, 0));
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), nullptr);

    // The failure does not leave CreatePathItemAsync itself. It is held in the completed task and
    // thrown when the result is read.
    const auto bare = MakeItemScope<Gameplay::PathPositionableScope>(*scene, "Bare");
    const auto missing = bare->CreatePathItemAsync(ItemParameters(10.0f, 0));
    ASSERT_TRUE(missing.IsCompleted());
    const auto data = ExpectKavuException([&] { static_cast<void>(missing.Result()); }, "Cannot resolve type",
                                          {"Type", "Origin", "InnerException"});
    EXPECT_EQ(DataValue(data, "Origin"), "Bare");
}

TEST_F(ItemImplTest, APositionSetWithoutALevelKeepsTheLevelAndTheFlightAndOneWithALevelGrounds) {
    const auto scope = Scope("Wall");
    // No frame runs in this test, so the item is taken from the factory and the object stays at
    // the origin, as the last check expects.
    static_cast<void>(scope->CreatePathItemAsync(ItemParameters(10.0f, 1)));
    const auto item = Factory(*scope)->last;
    const auto height = scope->Resolve<Gameplay::IVerticalPositionProvider>();
    // Lifts the item above its level, from 2.23 to 5, so that it counts as not grounded and the
    // next call has a flight to keep.
    height->SetVerticalPosition(5.0f);

    item->SetPosition(20.0f);
    EXPECT_FLOAT_EQ(item->Distance(), 20.0f);
    EXPECT_EQ(item->GroundLevel(), 1);
    EXPECT_FLOAT_EQ(height->VerticalPosition(), 5.0f);
    EXPECT_FALSE(height->IsGrounded());
    EXPECT_FLOAT_EQ(scope->Resolve<Gameplay::IPathFollower>()->Position().x, 20.0f);

    // Giving a level drops the height set by hand: 5 is replaced by 2 * 2.23 = 4.46 and the item
    // is grounded again.
    item->SetPosition(30.0f, 2);
    EXPECT_EQ(item->GroundLevel(), 2);
    EXPECT_FLOAT_EQ(height->VerticalPosition(), 2.0f * StoreyHeight);
    EXPECT_TRUE(height->IsGrounded());
    // Setting a position computes the pose; only a placement touches the object.
    ExpectPose(scope->Transform(), {}, 0.0f);
}

TEST_F(ItemImplTest, APositionSetAsynchronouslyIsReportedAtOnceAndTheObjectStandsThereWhenItCompletes) {
    const auto scope = Scope("Wall");
    // Waits for the first placement to end, so that the frame counted below belongs to the re-use
    // alone.
    const auto item = Await(scope->CreatePathItemAsync(ItemParameters(10.0f, 0)));
    const auto moved = item->ReUseAsync(ItemParameters(40.0f, 1));
    EXPECT_FLOAT_EQ(item->Distance(), 40.0f);
    EXPECT_EQ(item->GroundLevel(), 1);
    EXPECT_FALSE(moved.IsCompleted());
    // One frame is enough here, where a new item needs two.
    RunFrames(1);
    EXPECT_TRUE(moved.IsCompleted());
    ExpectPose(scope->Transform(), {40.0f, StoreyHeight, 0.0f}, 90.0f);
    // A re-used item reports positioned at once.
    EXPECT_TRUE(item->AwaitPositionedAsync().IsCompleted());
}

TEST_F(ItemImplTest, AnItemNeverHasAnythingBehindItAndReadsAsItsKindAndDistance) {
    const auto scope = Scope("Wall");
    const auto core =
        scope->Resolve<PathItems::IPathItemImplFactory>()->Create(ItemKind::Wall, ItemParameters(125.5f, 0));
    EXPECT_EQ(std::dynamic_pointer_cast<Gameplay::Items::ItemImpl>(core)->ToString(), "Kind: Wall, Distance: 125.5");
    EXPECT_EQ(core->ItemKind(), ItemKind::Wall);
    // The item stands at 125.5, so 10 and 200 try a place on either side of it, and neither counts
    // as behind.
    EXPECT_FALSE(core->IsItBehindMe(Gameplay::HasDistance(10.0f)));
    EXPECT_FALSE(core->IsItBehindMe(Gameplay::HasDistance(200.0f)));
}

// A positionable presenter whose signal the test raises.
class SignalOnly : public virtual Gameplay::IPositionablePresenter, public virtual Eng::Managed {
public:
    Platform::Async::Task<bool> TryMoveAlongPath(Vector3, Quaternion) override {
        return Platform::Async::FromResult(false);
    }
    Eng::EventView<> PositionedOnPath() override { return Eng::EventView(positionedOnPath); }
    Platform::Async::Task<> ActualizeAsync() override { return Platform::Async::CompletedTask(); }

    Eng::Event<> positionedOnPath;
};

TEST_F(ItemImplTest, ASecondPositionedSignalChangesNothing) {
    const auto scope = Scope("Wall");
    SignalOnly presenter;
    // The presenter is a local declared before the core, so it is destroyed after it and stays
    // valid for the core's whole life.
    const auto core = std::make_shared<Gameplay::Items::ItemImpl>(
        ItemKind::Wall, ItemParameters(5.0f, 0), scope->Resolve<PathItems::IItemPresenterImpl>(), presenter);
    int resumed = 0;
    // Counts how often the waiting code resumes. It is attached before the first signal, so a
    // second resumption would show as 2.
    core->AwaitPositionedAsync().ContinueWith([&resumed] { ++resumed; });
    presenter.positionedOnPath.Raise();
    presenter.positionedOnPath.Raise();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(core->AwaitPositionedAsync().IsCompleted());
}

TEST_F(ItemImplTest, DestroyingTwiceDestroysTheObjectOnceAndSaysSoOnce) {
    const auto scope = Scope("Wall");
    const auto item = Await(scope->CreatePathItemAsync(ItemParameters(10.0f, 0)));
    // Taken before the item is destroyed, so that the object's state can still be asked for
    // afterwards.
    const auto object = scope->SceneObjectPtr();
    int destroyed = 0;
    item->Destroyed().Subscribe([&destroyed] { ++destroyed; });
    item->Destroy();
    // The second call comes in the same frame and the third after a frame has run, so both a dying
    // and a fully destroyed object are covered.
    item->Destroy();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(object->IsAlive());
    RunFrames(1);
    item->Destroy();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(object->IsDestroyed());
}

}  // namespace
}  // namespace Kavu::Testing
