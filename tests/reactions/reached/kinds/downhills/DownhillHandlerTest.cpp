/*
 * Runs the downhill reaction on a simulated clock and checks the timed log of its jumps, falls,
 * animations and deaths. The tap decides the path: Perfect leads to a jump, a roll and an award,
 * Bad to a stumble and a fall, Normal to an exception. On Bad, a chasing hobo adds a kill with a
 * length of its own, which can outlast the handler and even the player's scope. The tests
 * therefore run on after the handler's end to catch what comes late.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/reactions/rig/ReactionRig.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
using Lines = std::vector<std::string>;
using Rig::ItemKind;
using Rig::Joined;
using Rig::PendulumKind;
using Rig::Timing;

// The player is 14 from the downhill, closing a quarter unit a frame (1 away at 520 ms, 3 at 440, 0.2 at 560);
// the downhill takes it one level down.
class DownhillHandlerTest : public Rig::ReactionFixture {
protected:
    // Takes the log mark before the handler starts and the time right after it completes, so the
    // two can be checked apart. The extra 2100 ms catch what the handler leaves running: a kill
    // that ends at 2450 ms and a death animation until 2950, with the handler done at 1360.
    void Run(Timing timing) {
        rig->input->taps = {{.timing = timing, .afterMs = 100}};
        mark = Engine().Events().Mark();
        Handle(downhill);
        completedAtMs = Engine().NowUs() / 1000;
        RunFor(2100);
    }

    // The opening that Perfect and Bad share: the bar at 0, the tap 100 ms after it, and the run
    // animation started 10 ms after it was asked for.
    static Lines Tapped(const char* timing) {
        return {"0 Input ShownBar pendulum=Bad60Perfect2000 presenters=0",
                std::string("100 Input Tapped timing=") + timing, "100 Router SetCurrentState state=DownhillSet",
                "100 Animation Run immediate=false", "110 Animation RunStarted"};
    }

    std::shared_ptr<Rig::RigDownhill> downhill =
        std::make_shared<Rig::RigDownhill>(14.0F, PendulumKind::Bad60Perfect2000);
    std::size_t mark = 0;
    std::int64_t completedAtMs = 0;
};

TEST_F(DownhillHandlerTest, PerfectJumpsDownAtOneAndPaysTheAwardOnceAfterTheRoll) {
    Run(Timing::Perfect);
    EXPECT_EQ(completedAtMs, 1320);
    // The jump comes at distance 1 (14 - 52 * 0.25), the landing 300 ms later at 820, and the roll
    // takes 500 ms to 1320. Running mode is back before the award, and as the whole log is
    // compared, a second award within the 2100 ms would fail the test.
    EXPECT_EQ(Rig::Lines(mark),
              Joined(Tapped("Perfect"), {
                                            "520 Jump JumpAsync distance=2 velocity=6 levelChange=-1",
                                            "600 Animation RunFinished",
                                            "820 Jump Landed",
                                            "820 Animation HitReact hitPlace=Undefined immediate=true",
                                            "830 Animation HitReactStarted",
                                            "1320 Animation HitReactFinished",
                                            "1320 Mode RunAsync lookBack=false",
                                            "1320 Mode RunAsyncDone",
                                            "1320 Trap ShowScoreAward",
                                        }));
}

TEST_F(DownhillHandlerTest, BadWithoutAChaserStumblesAtThreeFallsAtPointTwoAndStandsUpAlive) {
    Run(Timing::Bad);
    EXPECT_EQ(completedAtMs, 1360);
    // Distance 3 is met at 440 (14 - 44 * 0.25). The fall begins at 560, the first frame at 0.2 or
    // less, since 550 still leaves 0.25. The run asked for at the landing ends at 1360, and the
    // handler waits for it before running mode returns.
    EXPECT_EQ(Rig::Lines(mark), Joined(Tapped("Bad"), {
                                                          "440 Animation Fail immediate=false",
                                                          "450 Animation FailStarted",
                                                          "560 Fall FallAsync subLevel=Zero levelChange=-1",
                                                          "600 Animation RunFinished",
                                                          "860 Fall Landed",
                                                          "860 Animation Run immediate=false",
                                                          "870 Animation RunStarted",
                                                          "940 Animation FailFinished",
                                                          "1360 Animation RunFinished",
                                                          "1360 Mode RunAsync lookBack=true",
                                                          "1360 Mode RunAsyncDone",
                                                      }));
    EXPECT_TRUE(rig->body->IsAlive());
}

TEST_F(DownhillHandlerTest, BadWithAChasingHoboDiesWhenTheKillEndsEvenAfterTheHandler) {
    rig->ChasingHobo()->ms = 2000;
    Run(Timing::Bad);
    EXPECT_EQ(completedAtMs, 1360);
    // The kill starts at 450, once the stumble has started, and lasts 2000 ms to 2450; DenyDestroy
    // comes before it. After the landing the player plays Fail in place of Run, and running mode
    // does not return. The death waits for the kill, not for the handler.
    EXPECT_EQ(Rig::Lines(mark), Joined(Tapped("Bad"), {
                                                          "440 Animation Fail immediate=false",
                                                          "450 Animation FailStarted",
                                                          "450 HoboChaser DenyDestroy",
                                                          "450 HoboChaser KillPlayerNearDownhillAsync",
                                                          "560 Fall FallAsync subLevel=Zero levelChange=-1",
                                                          "600 Animation RunFinished",
                                                          "860 Fall Landed",
                                                          "860 Animation Fail immediate=false",
                                                          "870 Animation FailStarted",
                                                          "940 Animation FailFinished",
                                                          "1360 Animation FailFinished",
                                                          "2450 HoboChaser KillPlayerNearDownhillAsyncDone",
                                                          "2450 Death Die",
                                                          "2450 Animation Die immediate=true",
                                                          "2460 Animation DieStarted",
                                                          "2950 Animation DieFinished",
                                                      }));
    EXPECT_FALSE(rig->body->IsAlive());
}

// The hobo's kill belongs to the hobo and may end after the player's scope has gone: the death is not played then.
TEST_F(DownhillHandlerTest, AKillEndingAfterThePlayersScopeHasGoneKillsNobody) {
    rig->ChasingHobo()->ms = 2000;
    rig->input->taps = {{.timing = Timing::Bad, .afterMs = 100}};
    Handle(downhill);
    // The handler ended at 1360, so the scope goes while the kill has 1090 ms left; the 2000 ms
    // that follow run past its end at 2450.
    rig->DisposeScope();
    RunFor(2000);
    ExpectLogged(
        {.channel = "animator", .subject = "HoboChaser", .verb = "KillPlayerNearDownhillAsyncDone", .fields = {}});
    ExpectNotLogged({.channel = "animator", .subject = "Death", .verb = "Die", .fields = {}});
    EXPECT_TRUE(rig->body->IsAlive());
}

TEST_F(DownhillHandlerTest, NormalFailsWithTheDownhillsMessage) {
    rig->input->taps = {{.timing = Timing::Normal, .afterMs = 100}};
    // Calls the handler directly in place of Handle, so that its task can be awaited inside the
    // exception check.
    const auto handling = rig->Handler(ItemKind::Downhill)->HandleAsync(downhill);
    const auto data =
        Kavu::Testing::ExpectKavuException([&] { Await(handling); }, "Unexpected timing", {"degreeOfTiming"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "degreeOfTiming"), "Normal");
}

}  // namespace
