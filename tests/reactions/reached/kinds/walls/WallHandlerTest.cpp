/*
 * Checks the wall handler's answer to each judgement of the tap by comparing time-stamped event
 * lines from a virtual clock. The run starts at the tap, and what follows is triggered by the
 * shrinking distance to the wall: a Perfect tap ends in a climb, a Bad one in a bump whose sequel
 * depends on a chasing hobo, and other values raise an error. The last two tests cover an item of
 * the wrong type and a player scope that goes while the handler is still waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Errors.h"
#include "tests/reactions/rig/ReactionRig.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
using Rig::ItemKind;
using Rig::PendulumKind;
using Rig::PlayerState;
using Rig::Timing;

// GoogleTest makes a new fixture object for each test, so each starts with its own wall; passes of
// a loop inside one test share it.
class WallHandlerTest : public Rig::ReactionFixture {
protected:
    // 14 ahead, where the player reaches it; at the rig's speed the gap shrinks by a quarter unit a frame.
    std::shared_ptr<Rig::RigWall> wall = std::make_shared<Rig::RigWall>(14.0F, PendulumKind::Bad60Perfect2000);
};

// After 48 frames the gap is 14 - 48 * 0.25 = 2.0, the first value within 2.2, as the frame before
// still has 2.25. Hence the climb at 480.
TEST_F(WallHandlerTest, PerfectClimbsInTheFirstFrameTheWallIsWithinTwoPointTwoAndEndsThere) {
    rig->input->taps = {{.timing = Timing::Perfect, .afterMs = 100}};
    const auto mark = Engine().Events().Mark();
    const auto handling = rig->Handler(ItemKind::Wall)->HandleAsync(wall);
    // The limit of 2000 ms keeps a handler that never completes from hanging the test, and Result
    // then brings out any error it ended with.
    RunUntil([&] { return handling.IsCompleted(); }, 2000);
    handling.Result();
    // No DodgeStarted follows: the handler is finished as soon as it has asked for the climb and
    // doesn't wait for the animation.
    EXPECT_EQ(Rig::Lines(mark), (std::vector<std::string>{
                                    "0 Router SetCurrentState state=WallSet",
                                    "0 Input ShownBar pendulum=Bad60Perfect2000 presenters=0",
                                    "100 Input Tapped timing=Perfect",
                                    "100 Animation Run immediate=false",
                                    "110 Animation RunStarted",
                                    "480 Animation Dodge hitPlace=Undefined immediate=true",
                                }));
}

// Up to the second switch to the kill camera, the wall 1.9 away at 490 ms.
std::vector<std::string> BumpedAtTheWall() {
    // Both camera switches follow from the gap: 14 - 24 * 0.25 = 8.0 at 240, and 1.75 at 490,
    // where the frame before still had 2.0 and so missed the 1.9 mark.
    return {
        "0 Router SetCurrentState state=WallSet",
        "0 Input ShownBar pendulum=Bad60Perfect2000 presenters=0",
        "100 Input Tapped timing=Bad",
        "100 Animation Run immediate=false",
        "110 Animation RunStarted",
        "240 Camera SetKillNearWallCamera",
        "490 Camera SetKillNearWallCamera",
    };
}

// The two fail states are awaited in turn, 100 ms each, from 500 to 600 and from 600 to 700; only
// then does the player run on.
TEST_F(WallHandlerTest, BadWithoutAChaserSwitchesTheKillCameraAtEightAndAtOnePointNineThenRunsOnLookingBack) {
    rig->input->taps = {{.timing = Timing::Bad, .afterMs = 100}};
    const auto mark = Engine().Events().Mark();
    Handle(wall);
    EXPECT_EQ(Rig::Lines(mark),
              Rig::Joined(BumpedAtTheWall(), {
                                                 "490 Animation Fail immediate=true",
                                                 "500 Animation FailStarted",
                                                 "500 States AwaitFinish state=FailWallSetStop",
                                                 "600 Animation RunFinished",
                                                 "600 States Finished state=FailWallSetStop",
                                                 "600 States AwaitFinish state=FailWallSetTurnInStandUp",
                                                 "700 States Finished state=FailWallSetTurnInStandUp",
                                                 "700 Mode RunAsync lookBack=true",
                                                 "700 Mode RunAsyncDone",
                                             }));
    // With nobody chasing, the bump costs time but not the player's life.
    EXPECT_TRUE(rig->body->IsAlive());
}

// Two waits on the stand-up turn overlap here: one for its start, opened at 490 before the fall,
// and one for its finish, opened only at 600 after the stop state.
TEST_F(WallHandlerTest, BadWithAChasingHoboKillsWhenTheStandUpTurnStartsAndLooksBehindAfterItFinished) {
    const auto hobo = rig->ChasingHobo();
    rig->input->taps = {{.timing = Timing::Bad, .afterMs = 100}};
    // Each wait counts from its own beginning, so the start comes at 490 + 200 = 690 and the
    // finish at 600 + 300 = 900. The distance between them shows that the kill hangs on the start
    // and the camera on the finish.
    rig->states.get()->Script(PlayerState::FailWallSetTurnInStandUp, {.startMs = 200, .finishMs = 300});
    const auto mark = Engine().Events().Mark();
    Handle(wall);
    // The handler stays until the second Fail ends at 1400, after the kill is done at 990; the
    // player doesn't run on.
    EXPECT_EQ(Rig::Lines(mark),
              Rig::Joined(BumpedAtTheWall(), {
                                                 "490 HoboChaser DenyDestroy",
                                                 "490 States AwaitStart state=FailWallSetTurnInStandUp",
                                                 "490 Animation Fail immediate=true",
                                                 "500 Animation FailStarted",
                                                 "500 States AwaitFinish state=FailWallSetStop",
                                                 "600 Animation RunFinished",
                                                 "600 States Finished state=FailWallSetStop",
                                                 "600 States AwaitFinish state=FailWallSetTurnInStandUp",
                                                 "690 States Started state=FailWallSetTurnInStandUp",
                                                 "690 HoboChaser KillNearWallAsync",
                                                 "900 States Finished state=FailWallSetTurnInStandUp",
                                                 "900 Camera SetEnemyBehindCamera",
                                                 "900 Animation Fail immediate=false",
                                                 "910 Animation FailStarted",
                                                 "990 Animation FailFinished",
                                                 "990 HoboChaser KillNearWallAsyncDone",
                                                 "1400 Animation FailFinished",
                                             }));
}

// The wall's bar kinds have no Normal zone; a Normal or out-of-range judgement is a configuration error.
TEST_F(WallHandlerTest, AnyJudgementButBadOrPerfectFailsAfterTheRunWithTheJudgementAsItsOnlyDatum) {
    struct Case {
        Timing timing;
        const char* text;
    };
    // Both passes use the same rig without a restart, so the clock runs on and no stamps are
    // compared.
    for (const auto& c :
         {Case{.timing = Timing::Normal, .text = "Normal"}, Case{.timing = static_cast<Timing>(5), .text = "5"}}) {
        SCOPED_TRACE(c.text);
        rig->input->taps = {{.timing = c.timing, .afterMs = 100}};
        const auto handling = rig->Handler(ItemKind::Wall)->HandleAsync(wall);
        const auto data =
            Kavu::Testing::ExpectKavuException([&] { Await(handling); }, "Unexpected timing.", {"timing"});
        // A value with no enumerator is reported as its number, so 5 reads "5" while Normal keeps
        // its name.
        EXPECT_EQ(Kavu::Testing::DataValue(data, "timing"), c.text);
    }
    // The run's start in the log shows that the judgement is refused only after the run has begun,
    // not at the tap.
    ExpectLogged({.channel = "animator", .subject = "Animation", .verb = "RunStarted", .fields = {}});
}

TEST_F(WallHandlerTest, AnItemThatIsNoWallFailsTheCastBeforeAnyRouting) {
    // The chasm has the same distance and bar as the wall, leaving its type as the reason for the
    // failure.
    const auto chasm = std::make_shared<Rig::RigChasm>(14.0F, PendulumKind::Bad60Perfect2000);
    const auto handling = rig->Handler(ItemKind::Wall)->HandleAsync(chasm);
    // The fault must be there on return from the call, before any frame; Result then throws at
    // once instead of meeting an unfinished task.
    ASSERT_TRUE(handling.IsFaulted());
    try {
        handling.Result();
        ADD_FAILURE() << "no error";
    } catch (const Kavu::Platform::Engine::InvalidCastError& error) {
        // Only the part naming the target type is compared, so the wording around it may change
        // freely.
        EXPECT_NE(std::string(error.what()).find("to type 'Kavu.Brask.Gameplay.Items.Traps.Walls.PathItems.IWall'"),
                  std::string::npos)
            << error.what();
    }
    // Read without a mark, so the whole log has to be empty: not even the WallSet state was
    // routed.
    EXPECT_EQ(Rig::Lines(), std::vector<std::string>{});
}

// The camera continuation at 8 is still waiting when the player's scope goes: nothing more runs.
TEST_F(WallHandlerTest, DisposingThePlayerScopeWhileTheHandlerWaitsRunsNothingMore) {
    rig->input->taps = {{.timing = Timing::Bad, .afterMs = 100}};
    const auto handling = rig->Handler(ItemKind::Wall)->HandleAsync(wall);
    // At 150 the gap is 14 - 15 * 0.25 = 10.25, so the tap and the run are past, but the camera
    // switch at 8 is still 90 ms off.
    RunFor(150);
    rig->DisposeScope();
    // Marked after the disposal, so whatever the scope's end itself logs stays out of the
    // comparison.
    const auto mark = Engine().Events().Mark();
    // Runs well past 240 and 490, when the two camera switches would have come.
    RunFor(2000);
    EXPECT_EQ(Rig::Lines(mark), std::vector<std::string>{});
    // The handler may be cancelled or still pending, but must not look as if the wall had been
    // dealt with.
    EXPECT_FALSE(handling.IsCompletedSuccessfully());
}

}  // namespace
