/*
 * Drives the reactions to the intact and the broken electric fence frame by frame and checks their
 * timed logs, the player's life and whether the hobo chaser is still issued. Both start the
 * electric sound and then show the bar. Perfect leads to a jump or a dodge and a stop of the sound
 * 1000 ms later, Bad to a shock and death, Normal to an exception. The stop comes after the
 * handler has completed, so the engine is kept going past that point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "platform/engine/Errors.h"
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
using HoboChasers = Kavu::Brask::Gameplay::Spawning::Deactivation::IChaserProvider<
    Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser>;

class ElectricFenceHandlersTest : public Rig::ReactionFixture {
protected:
    // Both fences are one rig type told apart by kind, so their cases can share one table.
    std::shared_ptr<Rig::RigFence> Fence(ItemKind kind) {
        return std::make_shared<Rig::RigFence>(kind, 14.0F, PendulumKind::Bad60Perfect2000, rig->clock);
    }
};

// Both fences 14 ahead, a quarter unit closer each frame: 2.3 away at 470 ms, 2.2 at 480, 1.8 at 490. A hobo
// chases the player in every case; only a Perfect pass drops it.
TEST_F(ElectricFenceHandlersTest, BothFencesPassOnPerfectAndKillOnBadWithTheirOwnCamerasAndTheSoundOnFromTheStart) {
    // The state is set before the camera here, and the camera before the state for the broken
    // fence; comparing whole logs keeps both orders fixed.
    const Lines intactStart = {
        "0 AudioController PlayAsync kind=Electric loop=true", "0 Router SetCurrentState state=ElectricFenceSet",
        "0 Camera SetBrokenElectricFenceCamera", "0 Input ShownBar pendulum=Bad60Perfect2000 presenters=0"};
    const Lines brokenStart = {"0 AudioController PlayAsync kind=Electric loop=true",
                               "0 Camera SetBrokenElectricFenceCamera",
                               "0 Router SetCurrentState state=BrokenElectricFenceSet",
                               "0 Input ShownBar pendulum=Bad60Perfect2000 presenters=0"};
    struct Case {
        ItemKind kind;
        Timing timing;
        // When the handler's task ends, which can be well before the last log line: 770 against
        // 1770 in the first case.
        std::int64_t completesAtMs;
        bool dies;
        Lines lines;
    };
    // Intact Perfect jumps at 470 (14 - 47 * 0.25 = 2.25) and completes on landing at 770 without
    // waiting for the hit reaction. Broken Perfect dodges at 480 (distance 2) and completes at
    // 490, once the dodge has started. On Bad both fail at 490 (distance 1.75), wait for the hit
    // state to start at 600, show the shock for 400 ms and die at 1000. Neither Bad log has a
    // sound stop.
    const Case cases[] = {
        {.kind = ItemKind::ElectricFence,
         .timing = Timing::Perfect,
         .completesAtMs = 770,
         .dies = false,
         .lines =
             Joined(intactStart,
                    {"100 Input Tapped timing=Perfect", "100 Trap SetCameraAsync camera=ElectricFenceTrap",
                     "100 Animation Run immediate=false", "110 Animation RunStarted",
                     "110 Trap SetCameraAsync camera=ElectricFenceTrap", "470 Jump JumpAsync distance=3.8 velocity=5",
                     "600 Animation RunFinished", "770 Jump Landed", "770 Camera SetRunCamera",
                     "770 Animation HitReact hitPlace=Undefined immediate=true", "780 Animation HitReactStarted",
                     "1270 Animation HitReactFinished", "1770 AudioController Stop"})},
        {.kind = ItemKind::BrokenElectricFence,
         .timing = Timing::Perfect,
         .completesAtMs = 490,
         .dies = false,
         .lines =
             Joined(brokenStart,
                    {"100 Input Tapped timing=Perfect", "100 Animation Run immediate=false", "110 Animation RunStarted",
                     "480 Animation Dodge hitPlace=Undefined immediate=false", "490 Animation DodgeStarted",
                     "600 Animation RunFinished", "980 Animation DodgeFinished", "1490 AudioController Stop"})},
        {.kind = ItemKind::ElectricFence,
         .timing = Timing::Bad,
         .completesAtMs = 1000,
         .dies = true,
         .lines =
             Joined(intactStart,
                    {"100 Input Tapped timing=Bad", "100 Animation Run immediate=false", "110 Animation RunStarted",
                     "110 Camera SetFightCameraAsync", "490 Animation Fail immediate=true", "500 Animation FailStarted",
                     "500 States AwaitStart state=ElectricFenceSetHitReact", "600 Animation RunFinished",
                     "600 States Started state=ElectricFenceSetHitReact", "600 Shock ShowAsync",
                     "990 Animation FailFinished", "1000 Shock Shown", "1000 Death Die"})},
        {.kind = ItemKind::BrokenElectricFence,
         .timing = Timing::Bad,
         .completesAtMs = 1000,
         .dies = true,
         .lines = Joined(brokenStart,
                         {"100 Input Tapped timing=Bad", "100 Animation Run immediate=false",
                          "110 Animation RunStarted", "490 Camera SetWallCamera", "490 Animation Fail immediate=true",
                          "500 Animation FailStarted", "500 States AwaitStart state=BrokenElectricFenceSetHitReact",
                          "600 Animation RunFinished", "600 States Started state=BrokenElectricFenceSetHitReact",
                          "600 Shock ShowAsync", "990 Animation FailFinished", "1000 Shock Shown", "1000 Death Die"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(c.kind) + " " + Kavu::Platform::Text::EnumName(c.timing));
        // Each case on a fresh engine and rig, its clock at 0.
        TearDown();
        // GoogleTest has already called SetUp for this test and will call TearDown after it, so
        // taking the old rig down first keeps the pairs matched.
        SetUp();
        // Put in place before the handler starts, so that a Perfect pass has a chaser to drop.
        rig->ChasingHobo();
        rig->input->taps = {{.timing = c.timing, .afterMs = 100}};
        const auto mark = Engine().Events().Mark();
        Handle(Fence(c.kind));
        EXPECT_EQ(Engine().NowUs() / 1000, c.completesAtMs);
        // A stop comes 1000 ms after completion, so 1500 ms more are enough to log it on Perfect,
        // and to show on Bad that none arrives.
        RunFor(1500);
        EXPECT_EQ(Rig::Lines(mark), c.lines);
        EXPECT_EQ(rig->body->IsAlive(), !c.dies);
        // The chaser stays issued exactly when the player dies.
        EXPECT_EQ(rig->Resolve<HoboChasers>()->Get(0).IsIssued(), c.dies);
    }
}

TEST_F(ElectricFenceHandlersTest, NormalGivesEachFenceItsOwnMessage) {
    struct Case {
        ItemKind kind;
        const char* message;
    };
    for (const auto& c : {Case{.kind = ItemKind::ElectricFence, .message = "Unexpected degree of timing"},
                          Case{.kind = ItemKind::BrokenElectricFence, .message = "Unexpected timing"}}) {
        SCOPED_TRACE(c.message);
        rig->input->taps = {{.timing = Timing::Normal, .afterMs = 100}};
        // The tap is 100 ms away, so the engine has to run before the error arises; it stays in
        // the task until that is awaited inside the check.
        const auto handling = rig->Handler(c.kind)->HandleAsync(Fence(c.kind));
        const auto data = Kavu::Testing::ExpectKavuException([&] { Await(handling); }, c.message, {"degreeOfTiming"});
        EXPECT_EQ(Kavu::Testing::DataValue(data, "degreeOfTiming"), "Normal");
    }
}

// The fence reaction starts its sound before it looks at the item.
TEST_F(ElectricFenceHandlersTest, AnItemThatIsNoFenceFailsTheCastOnceTheSoundHasStarted) {
    for (const auto kind : {ItemKind::ElectricFence, ItemKind::BrokenElectricFence}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(kind));
        const auto mark = Engine().Events().Mark();
        const auto handling =
            rig->Handler(kind)->HandleAsync(std::make_shared<Rig::RigWall>(14.0F, PendulumKind::Bad60Perfect2000));
        // The cast fails inside the HandleAsync call, before the engine runs a frame, so the task
        // is already faulted and the clock still reads 0 in both rounds.
        ASSERT_TRUE(handling.IsFaulted());
        EXPECT_THROW(handling.Result(), Kavu::Platform::Engine::InvalidCastError);
        EXPECT_EQ(Rig::Lines(mark), Lines{"0 AudioController PlayAsync kind=Electric loop=true"});
    }
}

// The sound's stop 1000 ms after a pass ends with the player's scope.
TEST_F(ElectricFenceHandlersTest, DisposingThePlayerScopeBeforeTheSoundsStopLeavesItAlone) {
    rig->input->taps = {{.timing = Timing::Perfect, .afterMs = 100}};
    Handle(Fence(ItemKind::BrokenElectricFence));
    rig->DisposeScope();
    // The dodge completes the handler at 490, so the stop would be due at 1490; this runs to 1990,
    // and a stop that outlived the scope would be in the log.
    RunFor(1500);
    ExpectNotLogged({.channel = "animator", .subject = "AudioController", .verb = "Stop", .fields = {}});
}

}  // namespace
