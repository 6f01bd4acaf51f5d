/*
 * Plays the chasm handler through the timing judgements Perfect, Normal and Bad, with and without
 * a chasing hobo, and compares the recorded lines with their times in milliseconds. The expected
 * lists are put together from shared pieces: the opening up to the tap, then the jump, the hang or
 * the fall. Every case checks when the handler completes, what is still recorded after that, and
 * whether the player's body survives. A last test feeds a judgement that no branch handles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text/Enum.h"
#include "tests/reactions/rig/ReactionRig.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
using Lines = std::vector<std::string>;
using Rig::ItemKind;
using Rig::Joined;
using Rig::PendulumKind;
using Rig::Timing;

class ChasmHandlerTest : public Rig::ReactionFixture {
protected:
    // Made once per test object, so the cases that rebuild the rig through TearDown and SetUp all
    // share this chasm.
    std::shared_ptr<Rig::RigChasm> chasm =
        std::make_shared<Rig::RigChasm>(14.0F, PendulumKind::Bad40Normal80Perfect1000);
};

// The lines common to all judgements, up to the tap at 100 ms and the camera switch after it. The
// argument is the judgement's name as it appears in the log.
Lines BeforeTheBranch(const char* timing) {
    return {"0 Camera SetBrokenElectricFenceCamera", "0 Router SetCurrentState state=ChasmSet",
            "0 Input ShownBar pendulum=Bad40Normal80Perfect1000 presenters=0",
            std::string("100 Input Tapped timing=") + timing, "100 Camera SetChasmCamera"};
}

// The player is 14 from the chasm and closes a quarter unit a frame: 2 away at 480 ms, 3.6 at 420, 4 at 400. A
// chasing hobo's kill takes 1500 ms here, so that it ends after the handler.
TEST_F(ChasmHandlerTest, EachJudgementWithAndWithoutAChasingHoboPlaysItsJumpAndTheDeathOnlyWhereItBelongs) {
    // A frame is 10 ms, so 48 frames bring the player from 14 to 14 - 48 * 0.25 = 2, at 480 ms.
    // The jump lasts 300 ms and lands at 780; the run animation after it takes 500 ms, and the
    // handler ends with it at 1280.
    const Lines jumpOver =
        Joined(BeforeTheBranch("Perfect"), {
                                               "100 Trap SetCameraAsync camera=ChasmTrap",
                                               "100 Animation Run immediate=false",
                                               "110 Animation RunStarted",
                                               "480 Jump JumpAsync distance=4 velocity=6 subLevel=Zero",
                                               "600 Animation RunFinished",
                                               "780 Jump Landed",
                                               "780 Animation Run immediate=false",
                                               "790 Animation RunStarted",
                                               "1280 Animation RunFinished",
                                               "1280 Mode RunAsync lookBack=true",
                                               "1280 Mode RunAsyncDone",
                                           });
    // The jump starts at 400 ms and lands at 700, and the ground is reached at 900. The handler
    // completes there, without waiting for the death animation that runs on to 1400.
    const Lines fallIn = Joined(
        BeforeTheBranch("Bad"),
        {
            "100 Animation Run immediate=false",
            "110 Animation RunStarted",
            "400 Jump JumpToVerticalPositionAsync distance=3 velocity=6 subLevel=BottomOfChasm verticalPosition=6.5",
            "600 Animation RunFinished",
            "700 Jump Landed",
            "700 Animation HitReact hitPlace=Undefined immediate=true",
            "700 Vertical AwaitGroundedAsync",
            "710 Animation HitReactStarted",
            "900 Vertical Grounded",
            "900 Death Die",
            "900 Animation Die immediate=true",
            "910 Animation DieStarted",
            "910 RootMotionSwitcher EnableRootMotion enable=false velocity=0",
            "910 GroundLevelProvider SetGrounded",
            "910 HitEffect Show hitPlace=Body bloody=true",
            "1200 Animation HitReactFinished",
            "1400 Animation DieFinished",
        });
    // The hang on the far edge, with or without a hobo behind.
    const Lines hang = {
        "100 Animation Run immediate=false",
        "110 Animation RunStarted",
        "420 Jump JumpAsync distance=3.45 velocity=6 subLevel=HangOverChasm",
        "600 Animation RunFinished",
        "720 Jump Landed",
        "720 Animation Dodge hitPlace=Undefined immediate=true",
        "730 Animation DodgeStarted",
        "1220 Animation DodgeFinished",
    };
    struct Case {
        Timing timing;
        bool chased;
        bool dies;
        // When the handler itself completes, which can be earlier than the last expected line.
        std::int64_t completesAtMs;
        Lines lines;
    };
    const Case cases[] = {
        {.timing = Timing::Perfect, .chased = false, .dies = false, .completesAtMs = 1280, .lines = jumpOver},
        {.timing = Timing::Perfect, .chased = true, .dies = false, .completesAtMs = 1280, .lines = jumpOver},
        {.timing = Timing::Normal,
         .chased = false,
         .dies = false,
         .completesAtMs = 1220,
         .lines = Joined(Joined(BeforeTheBranch("Normal"), {"100 Trap SetCameraAsync camera=ChasmTrap"}),
                         Joined(hang,
                                {
                                    "1220 Animation Run immediate=false",
                                    "1230 Animation RunStarted",
                                    "1720 Animation RunFinished",
                                }))},
        {.timing = Timing::Normal,
         .chased = true,
         .dies = true,
         .completesAtMs = 1220,
         .lines = Joined(Joined(BeforeTheBranch("Normal"),
                                {
                                    "100 HoboChaser DenyDestroy",
                                    "100 Camera SetChasmCamera",
                                    "100 HoboChaser KillPlayerNearChasmAsync",
                                }),
                         Joined(hang,
                                {
                                    "1600 HoboChaser KillPlayerNearChasmAsyncDone",
                                    "1600 Fall FallAsync subLevel=BottomOfChasm levelChange=0",
                                    "1900 Fall Landed",
                                    "1900 Death Die",
                                    "1900 Animation Die immediate=true",
                                    "1910 Animation DieStarted",
                                    "1910 RootMotionSwitcher EnableRootMotion enable=false velocity=0",
                                    "1910 GroundLevelProvider SetGrounded",
                                    "1910 HitEffect Show hitPlace=Body bloody=true",
                                }))},
        {.timing = Timing::Bad, .chased = false, .dies = true, .completesAtMs = 900, .lines = fallIn},
        {.timing = Timing::Bad, .chased = true, .dies = true, .completesAtMs = 900, .lines = fallIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(c.timing) + (c.chased ? " chased" : ""));
        // Each case on a fresh engine and rig, its clock at 0.
        TearDown();
        SetUp();
        if (c.chased) {
            rig->ChasingHobo()->ms = 1500;
        }
        rig->input->taps = {{.timing = c.timing, .afterMs = 100}};
        // Taken after the rig is set up, so that only lines from the handling are compared.
        const auto mark = Engine().Events().Mark();
        Handle(chasm);
        // Must be read before the extra second below moves the clock on.
        EXPECT_EQ(Engine().NowUs() / 1000, c.completesAtMs);
        // Lets work that outlives the handler write its lines, such as the hobo's kill at 1600 ms.
        RunFor(1000);
        EXPECT_EQ(Rig::Lines(mark), c.lines);
        EXPECT_EQ(rig->body->IsAlive(), !c.dies);
    }
}

TEST_F(ChasmHandlerTest, AJudgementOutsideTheThreeFailsWithItsNumber) {
    // The cast makes a value that is none of the three judgements handled. The failure surfaces
    // when the handling is awaited, after the tap, and its data holds the number as text.
    rig->input->taps = {{.timing = static_cast<Timing>(5), .afterMs = 100}};
    const auto handling = rig->Handler(ItemKind::Chasm)->HandleAsync(chasm);
    const auto data =
        Kavu::Testing::ExpectKavuException([&] { Await(handling); }, "Unhandled degree of timing.", {"degreeOfTiming"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "degreeOfTiming"), "5");
}

}  // namespace
