/*
 * Drives a ChaserPositioner for the hobo animator through a container of fakes and checks where,
 * which way and when a chaser is put relative to the player. A gap and a behind flag become a
 * distance, a ground level and a rotation, which reach the recording positioner as one logged
 * event. In the overload that also takes a state, control goes on from the finished placing to
 * Play on the animator and then to the state awaiter, whose answer ends the returned task. Fixture
 * and container share the fakes, so a test can end a placing or start a state by hand and look at
 * the task in between.
 */
#include "enemies/chasers/ChaserPositioner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "core/di/instances/IInstanceSetter.h"
#include "platform/text/NumberText.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing::Enemies {
namespace {

namespace DI = Platform::DI;
using Hobo = Brask::Generated::Enums::Animators::States::HoboAnimatorState;
using Persons::Players::IPlayer;

// Records each placing as `animator Positioner PositionAsync distance level backward angle`; a placing ends when
// the test says so, or at once with `immediate`.
class RecordingPositioner : public virtual Persons::Enemies::Deactivation::Activators::Positioning::IPositioner,
                            public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Persons::Enemies::Deactivation::Activators::Positioning::IPositioner>;

    // The event is recorded before the task is handed back, so a test finds it even while the
    // placing is still open.
    Async::Task<> PositionAsync(float distance, std::int32_t groundLevel, Brask::Gameplay::Rotation rotation) override {
        Record("Positioner", "PositionAsync",
               {{"distance", Platform::Text::FormatFloat(distance)},
                {"level", std::to_string(groundLevel)},
                {"backward", rotation.Backward ? "true" : "false"},
                {"angle", Platform::Text::FormatFloat(rotation.Angle)}});
        if (immediate) {
            return Async::CompletedTask();
        }
        // A pending placing gets a source of its own, and back() is the latest one. Growing the
        // vector can move its elements, so don't hold a reference to one across another placing.
        placings.emplace_back();
        return placings.back().GetTask();
    }

    // Read when a placing begins, so a test that wants to hold the placing open has to clear it
    // before the call.
    bool immediate = true;
    std::vector<Async::CompletionSource<>> placings;
};

class ChaserPositionerTest : public EngineFixture {
protected:
    // Registrations have to be complete before Build. The player goes into its slot only
    // afterwards, because the setter for the slot is itself resolved from the built container.
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        RegisterPlayerSlot(builder);
        // Registered as the instances the fixture already holds, so that the positioner under test
        // and the assertions work on the same objects.
        builder.RegisterInstance<RecordingAnimator<Hobo>>(animator).As<Brask::Core::Animations::IKavuAnimator<Hobo>>();
        builder.RegisterInstance<ScriptedStateAwaiter<Hobo>>(awaiter)
            .As<Brask::Core::Animations::IAnimatorStateAwaiter<Hobo>>();
        builder.RegisterInstance<RecordingPositioner>(positioner).AsInterfaces();
        builder.Register<Persons::Chasers::ChaserPositioner<Hobo>>(DI::Lifetime::Singleton).AsSelf();
        container = builder.Build();
        chaserPositioner = container->Resolve<Persons::Chasers::ChaserPositioner<Hobo>>();
        // Placed expects this same level in its query, so the two values have to change together.
        player->groundLevel = 2;
        container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<IPlayer>>()->Set(player);
    }
    // The container goes first, while the engine fixture is still up, so that what it owns does
    // not end after the engine has been torn down.
    void TearDown() override {
        container->Dispose();
        EngineFixture::TearDown();
    }

    static Platform::Engine::LogQuery Placed(const std::string& distance, const std::string& backward,
                                             const std::string& angle) {
        return {.channel = "animator",
                .subject = "Positioner",
                .verb = "PositionAsync",
                .fields = {{"distance", distance}, {"level", "2"}, {"backward", backward}, {"angle", angle}}};
    }

    std::shared_ptr<RecordingAnimator<Hobo>> animator = std::make_shared<RecordingAnimator<Hobo>>();
    std::shared_ptr<ScriptedStateAwaiter<Hobo>> awaiter = std::make_shared<ScriptedStateAwaiter<Hobo>>();
    std::shared_ptr<RecordingPositioner> positioner = std::make_shared<RecordingPositioner>();
    std::shared_ptr<MovingPlayer> player = std::make_shared<MovingPlayer>();
    std::shared_ptr<DI::Container> container;
    std::shared_ptr<Persons::Chasers::ChaserPositioner<Hobo>> chaserPositioner;
};

// The gap is counted along the player's way. With the player at 100, behind a forward player is
// 100 - 12 = 88 and ahead of it is 112; for a backward player the two swap. A chaser behind takes
// the player's direction, and one ahead takes the opposite, so a backward player with the chaser
// ahead gives backward false and angle 0. A gap of 0 lands on the player's own 100.
TEST_F(ChaserPositionerTest, BehindRunsThePlayersWayAheadFacesThePlayerAlwaysOnThePlayersGroundLevel) {
    struct Case {
        bool playerBackward;
        bool behind;
        float gap;
        std::string distance;
        std::string backward;
        std::string angle;
    };
    for (const auto& row : {
             Case{.playerBackward = false,
            .behind = true,
            .gap = 12,
            .distance = "88",
            .backward = "false",
            .angle = "0"},
             Case{.playerBackward = false,
             .behind = false,
             .gap = 12,
             .distance = "112",
             .backward = "true",
             .angle = "180"},
             Case{.playerBackward = true,
             .behind = true,
             .gap = 12,
             .distance = "112",
             .backward = "true",
             .angle = "180"},
             Case{.playerBackward = true,
             .behind = false,
             .gap = 12,
             .distance = "88",
             .backward = "false",
             .angle = "0"},
             Case{.playerBackward = false,
             .behind = true,
             .gap = 0,
             .distance = "100",
             .backward = "false",
             .angle = "0"},
         }) {
        SCOPED_TRACE(testing::Message() << "backward " << row.playerBackward << ", behind " << row.behind);
        player->Put(100.0F, 0.0F, row.playerBackward);
        // Limits the search to this row. The rows share one log and some expect equal events, such
        // as the first and the fourth with 88, false and 0, so a count over the whole log would
        // come to more than one.
        const auto mark = Engine().Events().Mark();
        EXPECT_TRUE(chaserPositioner->PositionAsync(row.gap, row.behind).IsCompletedSuccessfully());
        EXPECT_EQ(Engine().Events().Find(Placed(row.distance, row.backward, row.angle), mark).size(), 1U);
    }
    // The overload used here takes no state, so placing alone must leave the animator untouched.
    ExpectNotLogged({.channel = "animator", .subject = "Animator", .verb = "", .fields = {}});
}

TEST_F(ChaserPositionerTest, TheStateStartsOnlyOnceThePersonIsPlacedAndThePositioningEndsWhenItHasStarted) {
    positioner->immediate = false;
    player->Put(50.0F, 0.0F);
    const auto positioned = chaserPositioner->PositionAsync(Hobo::RivalSetRun, 12.0F, true);
    // The player stands at 50 and the chaser goes 12 behind it: 50 - 12 = 38. The placing is
    // logged but still open, so no state may have been played yet.
    ExpectLogged(Placed("38", "false", "0"));
    ExpectNotLogged({.channel = "animator", .subject = "Animator", .verb = "", .fields = {}});

    // The rest of the positioner runs inside this call: the sequence is checked right after it,
    // with no frame run in between.
    positioner->placings.back().TrySetResult();
    ExpectSequence(
        {{.channel = "animator", .subject = "Animator", .verb = "Play", .fields = {{"state", "RivalSetRun"}}},
         {.channel = "animator",
          .subject = "StateAwaiter",
          .verb = "AwaitForStateStart",
          .fields = {{"state", "RivalSetRun"}}}});
    // Having played the state is not enough. The task stays open until the awaiter reports that
    // this state has started.
    EXPECT_FALSE(positioned.IsCompleted());
    awaiter->Start(Hobo::RivalSetRun);
    EXPECT_TRUE(positioned.IsCompletedSuccessfully());
}

TEST_F(ChaserPositionerTest, AFailedPlacingStartsNoStateAndWithoutAPlayerNothingIsMoved) {
    positioner->immediate = false;
    player->Put(50.0F, 0.0F);
    const auto failed = chaserPositioner->PositionAsync(Hobo::RivalSetRun, 12.0F, false);
    // The failure passes through the positioner's own task, so Result rethrows the same
    // runtime_error and the step that plays the state is skipped.
    positioner->placings.back().TrySetException(std::make_exception_ptr(std::runtime_error("object gone")));
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW((void)failed.Result(), std::runtime_error);
    ExpectNotLogged({.channel = "animator", .subject = "Animator", .verb = "", .fields = {}});

    // Setting null empties the slot. The next call still returns a task, and the exception about
    // the unset instance comes out of its Result, not out of the call.
    container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<IPlayer>>()->Set(nullptr);
    // Leaves out the event of the failed placing above, so that the empty search below speaks only
    // for the call without a player.
    const auto mark = Engine().Events().Mark();
    const auto withoutPlayer = chaserPositioner->PositionAsync(Hobo::RivalSetRun, 12.0F, true);
    ASSERT_TRUE(withoutPlayer.IsCompleted());
    ExpectKavuException([&] { (void)withoutPlayer.Result(); }, "Current instance is not set", {"Origin", "Type"});
    EXPECT_TRUE(Engine().Events().Find({.channel = "animator", .subject = "", .verb = "", .fields = {}}, mark).empty());
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
