#include <gtest/gtest.h>

#include <cstddef>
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

class RoadSignAndGirlHandlersTest : public Rig::TappedReactionFixture {
protected:
    const Lines tap = {"0 RoadSign RegisterUserInputHandler",
                       "0 Input HiddenBar pendulum=Bad60Perfect2000 tutorialPresenter=true"};
};

// Any judgement but Perfect: the tap and nothing else, no listener left on the sign.
TEST_F(RoadSignAndGirlHandlersTest, OnlyAPerfectTapTearsTheSignDown) {
    for (const auto timing : {Timing::Bad, Timing::Normal}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(timing));
        TearDown();
        SetUp();
        rig->ChasingScorpionBoss();
        rig->input->taps.push_back({.timing = timing});
        const auto mark = Engine().Events().Mark();
        const auto sign = std::make_shared<Rig::RigRoadSign>(20.0F);
        Handle(sign);
        RunFor(3000);
        EXPECT_EQ(Rig::Lines(mark), Joined(tap, {"100 Input Tapped timing=" + Kavu::Platform::Text::EnumName(timing)}));
        EXPECT_FALSE(sign->presenter->HasListeners());
    }
}

// The sign 20 ahead, half a unit away at 780 ms. The gap wait begins only once the fast run has finished: a longer
// run strikes later, at once after it. The boss is sent behind before the strike; the weapon is taken when the sign
// reports itself hidden, once however often it does.
TEST_F(RoadSignAndGirlHandlersTest, APerfectTapStrikesAfterTheFastRunAndTakesTheWeaponOnceTheSignIsHidden) {
    struct Case {
        std::int64_t runFinishMs;
        Lines strike;
    };
    const Case cases[] = {
        {.runFinishMs = 500,
         .strike = {"600 Animation RunFinished", "780 ScorpionBossChaser DenyDestroy",
                    "780 ScorpionBossChaser ChaseBehindAsync", "780 Animation Attack immediate=true",
                    "790 Animation AttackStarted"}},
        {.runFinishMs = 1000,
         .strike = {"1100 Animation RunFinished", "1100 ScorpionBossChaser DenyDestroy",
                    "1100 ScorpionBossChaser ChaseBehindAsync", "1100 Animation Attack immediate=true",
                    "1110 Animation AttackStarted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runFinishMs);
        TearDown();
        SetUp();
        rig->ChasingScorpionBoss();
        rig->animations->Script("Run", {.startMs = 10, .finishMs = c.runFinishMs});
        rig->input->taps.push_back({.timing = Timing::Perfect});
        const auto mark = Engine().Events().Mark();
        const auto sign = std::make_shared<Rig::RigRoadSign>(20.0F);
        Handle(sign);
        const auto strikeAt = Engine().NowUs() / 1000;
        RunFor(2000);
        sign->presenter->Hide();
        sign->presenter->Hide();
        const auto hidden = std::to_string(strikeAt + 2000) + " RoadSign ";
        auto expected = Joined(tap, {"100 Input Tapped timing=Perfect", "100 Camera SetRunCamera backward=true",
                                     "100 Router SetCurrentState state=RoadSignSet",
                                     "100 Animation Run immediate=false", "110 Animation RunStarted"});
        expected = Joined(expected, c.strike);
        const auto lines = Rig::Lines(mark);
        ASSERT_GE(lines.size(), expected.size() + 4);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
        EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
                  (Lines{hidden + "Hidden", std::to_string(strikeAt + 2000) + " Mode TakeRoadSignAsync",
                         std::to_string(strikeAt + 2000) + " Mode TakeRoadSignAsyncDone", hidden + "Hidden"}));
        EXPECT_FALSE(sign->presenter->HasListeners());
    }
}

// A sign hidden after the player's scope has gone gives no weapon.
TEST_F(RoadSignAndGirlHandlersTest, ASignHiddenAfterThePlayerScopeHasGoneGivesNoWeapon) {
    rig->input->taps.push_back({.timing = Timing::Perfect});
    const auto sign = std::make_shared<Rig::RigRoadSign>(20.0F);
    Handle(sign);
    rig->DisposeScope();
    RunFor(100);
    const auto mark = Engine().Events().Mark();
    sign->presenter->Hide();
    RunFor(100);
    EXPECT_EQ(Rig::Lines(mark), Lines{std::to_string(Engine().NowUs() / 1000 - 100) + " RoadSign Hidden"});
    EXPECT_FALSE(sign->presenter->HasListeners());
}

// The girl holds the player's loop for good: ten virtual minutes change nothing, and the player scope's end
// releases the wait quietly.
TEST_F(RoadSignAndGirlHandlersTest, TheGirlNeverCompletesAndIsReleasedWithThePlayerScope) {
    const auto mark = Engine().Events().Mark();
    const auto handling =
        rig->Handler(Rig::ItemKind::Girl)->HandleAsync(std::make_shared<Rig::RigItem>(Rig::ItemKind::Girl, 14.0F));
    RunFor(10 * 60 * 1000);
    EXPECT_FALSE(handling.IsCompleted());
    rig->DisposeScope();
    RunFor(100);
    EXPECT_TRUE(handling.IsCanceled());
    EXPECT_EQ(Rig::Lines(mark), Lines{});
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
