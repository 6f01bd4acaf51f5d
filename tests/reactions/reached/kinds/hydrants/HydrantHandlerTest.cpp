#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/Enum.h"
#include "tests/reactions/rig/RigTapped.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
using Lines = std::vector<std::string>;
using Rig::Joined;
using Rig::Timing;

class HydrantHandlerTest : public Rig::TappedReactionFixture {
protected:
    std::shared_ptr<Rig::RigHydrant> Hydrant() { return std::make_shared<Rig::RigHydrant>(14.0F, rig->clock); }

    static Lines Tap(bool backward) {
        const std::string side = backward ? "true" : "false";
        return {"0 Hydrant SetBackwardDirection backward=" + side, "0 Animator EnableMirror value=" + side,
                "0 Hydrant RegisterUserInputHandler", "0 Router SetCurrentState state=HydrantSet",
                "0 Input HiddenBar pendulum=Bad60Perfect2000 tutorialPresenter=true"};
    }
    // The hydrant 14 ahead, 1 away at 520 ms.
    const Lines kick = Joined(Tap(false), {"100 Input Tapped timing=Perfect", "100 Camera SetRunCamera backward=true",
                                           "100 Animation Run immediate=false", "110 Animation RunStarted",
                                           "520 Animation Attack immediate=true", "530 Animation AttackStarted"});
};

// Running backward turns the hydrant's break and mirrors the player before the tap; any judgement but Perfect
// starts nothing more: no camera, no kick, no music.
TEST_F(HydrantHandlerTest, OnlyAPerfectTapKicksAndTheDirectionIsSetBeforeTheTap) {
    for (const auto timing : {Timing::Bad, Timing::Normal}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(timing));
        TearDown();
        SetUp();
        rig->person->backward = true;
        rig->input->taps.push_back({.timing = timing});
        const auto mark = Engine().Events().Mark();
        Handle(Hydrant());
        EXPECT_EQ(Engine().NowUs() / 1000, 100);
        RunFor(5000);
        EXPECT_EQ(Rig::Lines(mark),
                  Joined(Tap(true), {"100 Input Tapped timing=" + Kavu::Platform::Text::EnumName(timing)}));
    }
}

// The kick started at 530: the boss behind the player at once, the turn at +3000, the boss into the water at +4000,
// the water off at +6000; the music two seconds after the break, beside it.
TEST_F(HydrantHandlerTest, WithTheScorpionBossChasingTheKickSendsItBehindThenIntoTheWaterAndStopsTheWaterLast) {
    rig->ChasingScorpionBoss();
    rig->input->taps.push_back({.timing = Timing::Perfect});
    const auto mark = Engine().Events().Mark();
    Handle(Hydrant());
    EXPECT_EQ(Engine().NowUs() / 1000, 4530);
    RunFor(5000);
    EXPECT_EQ(Rig::Lines(mark),
              Joined(kick, {"530 ScorpionBossChaser DenyDestroy", "530 ScorpionBossChaser ChaseBehindAsync",
                            "600 Animation RunFinished", "830 ScorpionBossChaser ChaseBehindAsyncDone",
                            "1020 Animation AttackFinished", "1230 Hydrant Broken", "3230 Episode PlayContextMusic",
                            "3530 Animation Turn immediate=false", "3540 Animation TurnStarted",
                            "4030 Animation TurnFinished", "4530 ScorpionBossChaser InteractWithHydrantAsync",
                            "4830 ScorpionBossChaser InteractWithHydrantAsyncDone", "6530 Hydrant TurnOffWater"}));
}

// Without the boss the player runs on once the set's run has started; the water stops two seconds after that, and
// the music follows the break by two seconds however long the break takes.
TEST_F(HydrantHandlerTest, WithoutTheBossThePlayerRunsOnAndTheMusicFollowsTheBreakByTwoSeconds) {
    rig->input->taps.push_back({.timing = Timing::Perfect});
    auto mark = Engine().Events().Mark();
    Handle(Hydrant());
    EXPECT_EQ(Engine().NowUs() / 1000, 630);
    RunFor(5000);
    EXPECT_EQ(Rig::Lines(mark),
              Joined(kick, {"530 States AwaitStart state=HydrantSetRun", "600 Animation RunFinished",
                            "630 States Started state=HydrantSetRun", "630 Animation Run immediate=false",
                            "640 Animation RunStarted", "1020 Animation AttackFinished", "1130 Animation RunFinished",
                            "1230 Hydrant Broken", "2630 Hydrant TurnOffWater", "3230 Episode PlayContextMusic"}));

    for (const std::int64_t breakMs : {0, 4000}) {
        SCOPED_TRACE(breakMs);
        TearDown();
        SetUp();
        rig->input->taps.push_back({.timing = Timing::Perfect});
        const auto hydrant = Hydrant();
        hydrant->breakMs = breakMs;
        mark = Engine().Events().Mark();
        Handle(hydrant);
        RunFor(8000);
        const auto lines = Rig::Lines(mark);
        const auto broken = std::to_string(530 + breakMs) + " Hydrant Broken";
        const auto music = std::to_string(2530 + breakMs) + " Episode PlayContextMusic";
        const auto brokenAt = std::find(lines.begin(), lines.end(), broken);
        EXPECT_NE(brokenAt, lines.end());
        EXPECT_NE(std::find(brokenAt, lines.end(), music), lines.end());
    }
}

// The water's end, the music cue and the boss's moves are waits of the player's scope: none goes on after it.
TEST_F(HydrantHandlerTest, NothingStartedByTheKickGoesOnOnceThePlayerScopeHasGone) {
    for (const bool bossChasing : {false, true}) {
        SCOPED_TRACE(bossChasing);
        TearDown();
        SetUp();
        if (bossChasing) {
            rig->ChasingScorpionBoss();
        }
        rig->input->taps.push_back({.timing = Timing::Perfect});
        const auto mark = Engine().Events().Mark();
        const auto handling = rig->Handler(Rig::ItemKind::Hydrant)->HandleAsync(Hydrant());
        RunFor(1500);
        rig->DisposeScope();
        RunFor(8000);
        for (const auto& line : Rig::Lines(mark)) {
            EXPECT_EQ(line.find("TurnOffWater"), std::string::npos) << line;
            EXPECT_EQ(line.find("PlayContextMusic"), std::string::npos) << line;
            EXPECT_EQ(line.find("Turn immediate"), std::string::npos) << line;
            EXPECT_EQ(line.find("InteractWithHydrant"), std::string::npos) << line;
        }
        EXPECT_TRUE(ErrorLines().empty());
    }
}

}  // namespace
