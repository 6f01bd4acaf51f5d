/*
 * Checks what the player's state handlers ask of sound, camera, root motion, ground following and
 * input when a state starts, finishes or runs on. A test takes a mark, enters a state and compares
 * the log with expected records, in order where order matters. The first test walks a table of
 * states and leaves each one for the same neutral state. The others follow single transitions over
 * several frames, where the frame in which a record appears is part of the check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/scene/GameplayMode.h"
#include "gameplay/scene/IGameplayModeProvider.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "platform/engine/EventLog.h"
#include "platform/text/Enum.h"
#include "tests/persons/player/animations/PlayerAnimationFixture.h"

namespace {

using namespace Kavu::Testing::PlayerAnimation;
using Kavu::Platform::Engine::LogQuery;

// Fields left out are not part of the match: SetGroundSubLevel is looked for with its fields in
// one test and by name alone in another.
LogQuery Q(std::string subject, std::string verb, Kavu::Platform::Engine::LogFields fields = {}) {
    return {.channel = "animator", .subject = std::move(subject), .verb = std::move(verb), .fields = std::move(fields)};
}
// Takes the number as the log writes it, so a speed of 4.0f is looked for as "4".
LogQuery Velocity(const char* value) {
    return Q("VelocityProvider", "SetVelocity", {{"velocity", value}});
}
// The velocity is part of the match, so a switch of root motion that passed on anything but 0
// would not count as this record.
LogQuery RootMotion(bool enable) {
    return Q("RootMotionSwitcher", "EnableRootMotion", {{"enable", enable ? "true" : "false"}, {"velocity", "0"}});
}
LogQuery Follower(bool enabled) {
    return Q("GroundLevelFollower", "SetEnabled", {{"enabled", enabled ? "true" : "false"}});
}

// One row of the state table. The rows use designated initializers, which must follow the order of
// these fields, so moving a field here means reordering the rows.
struct HandlerCase {
    PlayerState state{};
    float velocityBefore = 0.0f;
    // In order, from the state's start; then, in order, from its finish.
    std::vector<LogQuery> atStart{};
    std::vector<LogQuery> atFinish{};
    // Never written from the start through the finish.
    std::vector<LogQuery> never{};
    // Checked for every row. Rows that leave it out, such as WallSetClimb and FightSet, thereby
    // expect the player to stand still.
    float velocityAfterStart = 0.0f;
};

class PlayerAnimationHandlersTest : public PlayerAnimationFixture {};

TEST_F(PlayerAnimationHandlersTest, EachStateSetsSpeedRootMotionGroundFollowingSoundAndCameraAtItsStartAndFinish) {
    MakePlayer();
    // Cast back to the recorder so that each row can set a starting speed directly on the object
    // the handlers read.
    const auto velocity = std::dynamic_pointer_cast<Kavu::Testing::RecordingVelocityProvider>(
        Get<Kavu::Brask::Gameplay::IVelocityProvider>());
    // ChasmSetFall appears twice because its result depends on the speed before it: from 0 the
    // player is given 4, from 3 it keeps 3 and no SetVelocity of 4 may be logged.
    const std::vector<HandlerCase> cases{
        {.state = PlayerState::FightSetFastRunToAttack,
         .atStart = {Q("PlayerEffect", "PlayEffect"), Q("PlayerSounds", "FastRun"), Follower(true), Velocity("4"),
                     RootMotion(true)},
         .atFinish = {Q("PlayerSounds", "Stop"), Follower(false), RootMotion(false)},
         .velocityAfterStart = 4.0f},
        {.state = PlayerState::RunSetRun,
         .atStart = {Q("PlayerSounds", "Run"), Follower(true), Velocity("4"), RootMotion(true)},
         .atFinish = {Q("PlayerSounds", "Stop"), Follower(false)},
         .never = {Q("PlayerSounds", "FastRun"), Q("PlayerEffect", "PlayEffect")},
         .velocityAfterStart = 4.0f},
        {.state = PlayerState::RunSetRunLookBack,
         .atStart = {Follower(true), Velocity("4"), RootMotion(true)},
         .atFinish = {Follower(false)},
         .never = {Q("PlayerSounds", "Run"), Q("PlayerSounds", "FastRun")},
         .velocityAfterStart = 4.0f},
        {.state = PlayerState::DieChasmSetWallHitReact,
         .atStart = {Velocity("-1.5"), RootMotion(false)},
         .atFinish = {RootMotion(true)},
         .velocityAfterStart = -1.5f},
        {.state = PlayerState::DieChasmSetDie,
         .velocityBefore = 3.0f,
         .atStart = {Velocity("0")},
         .never = {Q("RootMotionSwitcher", "EnableRootMotion")},
         .velocityAfterStart = 0.0f},
        {.state = PlayerState::ChasmSetFall, .atStart = {Velocity("4"), RootMotion(false)}, .velocityAfterStart = 4.0f},
        {.state = PlayerState::ChasmSetFall,
         .velocityBefore = 3.0f,
         .atStart = {RootMotion(false)},
         .never = {Velocity("4")},
         .velocityAfterStart = 3.0f},
        {.state = PlayerState::WallSetClimb,
         .atStart = {Follower(false), Velocity("0"), RootMotion(true)},
         .atFinish = {Q("GroundLevelProvider", "IncreaseGroundLevel"), RootMotion(false)},
         .never = {Follower(true)}},
        {.state = PlayerState::StartPointSetTurn,
         .velocityBefore = 2.0f,
         .atStart = {Velocity("0"), Q("VelocityProvider", "SetBackwardDirection", {{"backward", "true"}}),
                     Q("RotationProvider", "InvertRotation", {{"backward", "true"}}), RootMotion(true)}},
        // No handler declares a fight's idle stance: it stops the player.
        {.state = PlayerState::FightSet, .velocityBefore = 4.0f, .atStart = {Velocity("0")}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.state));
        // Set anew for each row, since the row before ended in VictorySet with a speed of 0.
        velocity->velocity = row.velocityBefore;
        const auto start = Engine().Events().Mark();
        Enter(row.state);
        ExpectSequenceFrom(row.atStart, start);
        // Has to be read before VictorySet is entered, because that state sets the velocity to 0
        // and would hide the result.
        EXPECT_EQ(velocity->velocity, row.velocityAfterStart);
        const auto finish = Engine().Events().Mark();
        // The victory has no handler: it adds only the stop and a velocity of 0.
        Enter(PlayerState::VictorySet);
        ExpectSequenceFrom(row.atFinish, finish);
        for (const auto& query : row.never) {
            // Searches from `start`, not `finish`, so both the entry and the exit are covered. For
            // DieChasmSetDie this means root motion is left alone on the way out as well.
            EXPECT_FALSE(LoggedSince(query, start)) << query.verb;
        }
    }
    // Of the ten rows only WallSetClimb lists an increase, so a level of 1 at the end shows that
    // the others did not raise it too.
    EXPECT_EQ(
        std::dynamic_pointer_cast<RecordingGroundLevelProvider>(Get<Kavu::Brask::Gameplay::IGroundLevelProvider>())
            ->groundLevel,
        1);
}

TEST_F(PlayerAnimationHandlersTest, TheClimbOutOfAChasmSwitchesToTheChasmCameraAndHandsThePoseBackAtItsAnimationEnd) {
    MakePlayer();
    const auto start = Engine().Events().Mark();
    Enter(PlayerState::ChasmSetClimbToFall);
    ExpectSequenceFrom({Q("Cameras", "SetChasmCamera"), RootMotion(true)}, start);
    // A fresh mark, so the two waits below are judged without the records of the entry.
    const auto running = Engine().Events().Mark();

    // Root motion is still on after 700 and off after 700 + 200 = 900, which places the switch
    // between the two without fixing the exact moment.
    RunFor(700);
    EXPECT_FALSE(LoggedSince(RootMotion(false), running));
    RunFor(200);
    ExpectSequenceFrom({RootMotion(false)}, running);
}

TEST_F(PlayerAnimationHandlersTest, ALookBackExitRunsLookingBackOnTheDodgeCameraAndLeavesTheTapGateShut) {
    MakePlayer();
    // Starts from fighting mode so that finding Runner below proves a change made by the state.
    Get<Kavu::Brask::Gameplay::IGameplayModeProvider>()->SetFightingMode();
    const auto start = Engine().Events().Mark();

    Enter(PlayerState::ChasmSetGoToRunSet);
    EXPECT_EQ(Get<Kavu::Brask::Gameplay::IGameplayModeProvider>()->GameplayMode(),
              Kavu::Brask::Gameplay::GameplayMode::Runner);
    EXPECT_FALSE(LoggedSince(Q("PlayerSounds", "Run"), start));
    // Must come before the next frame: that frame cross-fades to RunSetRunLookBack, whose own
    // start turns the follower on.
    EXPECT_FALSE(LoggedSince(Follower(true), start));
    RunFrames(1);

    ExpectSequenceFrom({Q("Cameras", "SetDodgeRunCamera"),
                        {.channel = "animator",
                         .subject = "*/Player",
                         .verb = "CrossFade",
                         .fields = {{"state", "RunSetRunLookBack"}}},
                        Q("GroundLevelProvider", "SetGroundSubLevel", {{"subLevel", "Zero"}, {"change", "0"}}),
                        Q("GroundLevelProvider", "SetGrounded")},
                       start);
    EXPECT_FALSE(LoggedSince(Q("Cameras", "SetRunCamera"), start));
    EXPECT_FALSE(LoggedSince(Q("InputGate", "AllowSubscription"), start));

    const auto run = Engine().Events().Mark();
    Enter(PlayerState::RunSetRun);
    // The run camera comes with RunSetRun itself; until then the player stays on the dodge camera.
    ExpectSequenceFrom({Q("Cameras", "SetRunCamera")}, run);
    // Still counted from the first mark, so it covers the exit and the run after it.
    EXPECT_FALSE(LoggedSince(Q("InputGate", "AllowSubscription"), start));
}

TEST_F(PlayerAnimationHandlersTest, APlainExitSwitchesToTheRunCameraAtOnceAndOpensTheTapGateOnceTheRunHasStarted) {
    MakePlayer();
    const auto start = Engine().Events().Mark();

    Enter(PlayerState::WallSetGoToRunSet);
    // Unlike the exit that looks back, this one has sound, ground following and the run camera
    // within its first frame.
    ExpectSequenceFrom({Q("PlayerSounds", "Run"), Follower(true), Q("Cameras", "SetRunCamera")}, start);
    // Checked between the two frames, to show that the gate opens with the run and not with the
    // exit.
    EXPECT_FALSE(LoggedSince(Q("InputGate", "AllowSubscription"), start));
    RunFrames(1);

    ExpectSequenceFrom(
        {{.channel = "animator", .subject = "*/Player", .verb = "CrossFade", .fields = {{"state", "RunSetRun"}}},
         Q("GroundLevelProvider", "SetGroundSubLevel"),
         Q("GroundLevelProvider", "SetGrounded"),
         Q("InputGate", "AllowSubscription")},
        start);
    EXPECT_FALSE(LoggedSince(Q("Cameras", "SetDodgeRunCamera"), start));
}

TEST_F(PlayerAnimationHandlersTest, TheHospitalStreetHandsThePlayerARunPlayedAtOnceThenWatchesTheEnemy) {
    MakePlayer();
    const auto start = Engine().Events().Mark();

    Enter(PlayerState::HospitalStreetSetGoToRunSet);
    RunFrames(1);

    // The run is started by Play here, where the other two exits use CrossFade. The enemy camera
    // is expected after the gate has opened.
    ExpectSequenceFrom(
        {Follower(true),
         {.channel = "animator", .subject = "*/Player", .verb = "Play", .fields = {{"state", "RunSetRun"}}},
         Q("GroundLevelProvider", "SetGrounded"),
         Q("InputGate", "AllowSubscription"),
         Q("Cameras", "SetEnemyCamera")},
        start);
    EXPECT_FALSE(LoggedSince(Q("Cameras", "SetRunCamera"), start));
}

}  // namespace
