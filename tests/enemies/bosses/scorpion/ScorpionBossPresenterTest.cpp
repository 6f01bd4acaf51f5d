/*
 * Exercises the boss's presenter and the small classes around it: its electric charge, rage and
 * touch reactions, placement on the path, health and damage. The presenter is built directly on
 * fakes for animations, surface and floor, plus a cancellation token that stands for its scope.
 * Tests advance engine time or complete animations by hand, then read the presenter's state, the
 * fakes' fields and the event log. The placement and balance tests build their own objects and use
 * the fixture only for its engine and log.
 */
#include "enemies/bosses/scorpion/presenters/ScorpionBossPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enemies/bosses/scorpion/damage/ScorpionBossDamagePerHitFactory.h"
#include "enemies/bosses/scorpion/health/ScorpionBossHealthValue.h"
#include "enemies/bosses/scorpion/path_items/TopOfBuildingPositioner.h"
#include "gameplay/positioning/DepthProvider.h"
#include "persons/health/balances/DamagePerHitBalance.h"
#include "persons/health/balances/HealthBalance.h"
#include "tests/enemies/bosses/scorpion/ScorpionRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"

namespace Kavu::Testing::Scorpion {
namespace {

using Brask::Gameplay::GroundSubLevel;
using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition;

// A floor whose applied sub-level follows the last one asked for; records `animator Floor <verb>`.
class RecordingFloor : public virtual Brask::Gameplay::IGroundLevelProvider, public virtual Platform::Engine::Managed {
public:
    // The level and height methods return plain values or do nothing and log nothing, so only the
    // two grounding calls leave a trace.
    std::int32_t GroundLevel() const override { return 0; }
    GroundSubLevel AppliedGroundSubLevel() const override { return subLevel; }
    void SetGrounded() override { Write("Floor", "SetGrounded"); }
    void IncreaseGroundLevel() override {}
    void SetGroundLevel(std::int32_t) override {}
    void SetGroundSubLevel(GroundSubLevel value, std::int32_t change) override {
        Write("Floor", "SetGroundSubLevel",
              {{"subLevel", Platform::Text::EnumName(value)}, {"change", std::to_string(change)}});
        subLevel = value;
    }
    float GetNormalizedPositionY(float positionY) const override { return positionY; }

    // Public so that a test can put the boss on a sub-level directly, without a SetGroundSubLevel
    // line in the log.
    GroundSubLevel subLevel = GroundSubLevel::Zero;
};

// The presenter is declared last because its initializer uses the four members above it, and
// members are initialized in order of declaration. Moving it up would hand it empty pointers and a
// token from a source not yet built.
class ScorpionBossPresenterTest : public EngineFixture {
protected:
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<RecordingSurfaceEffect> surface = std::make_shared<RecordingSurfaceEffect>();
    std::shared_ptr<RecordingFloor> floor = std::make_shared<RecordingFloor>();
    Async::CancellationSource scope;
    std::shared_ptr<Boss::Presenters::ScorpionBossPresenter> presenter =
        std::make_shared<Boss::Presenters::ScorpionBossPresenter>(animations, surface, floor, scope.Token());
};

// The flash lasts one second and the charge drops at its end, not when the call is made. Turning
// it off again is allowed: it flashes a second time and the charge stays off.
TEST_F(ScorpionBossPresenterTest, TheChargeGoesOffOnlyAfterTheFlashSoASecondTurnOffOnlyFlashesAgain) {
    EXPECT_TRUE(presenter->IsElectric());
    presenter->ShowElectricSurface(true);
    const auto startUs = Engine().NowUs();
    const auto off = presenter->TurnOffElectricAsync();
    ExpectLogged(AnimatorLogged("Surface", "ShowEffect"));
    // Stops 10 ms short of the second, where both the charge and the surface must still be on.
    RunFor(990);
    EXPECT_TRUE(presenter->IsElectric());
    EXPECT_TRUE(surface->enabled);
    RunUntil([&] { return off.IsCompleted(); });
    Await(off);
    // Engine time is simulated, so the length can be checked exactly in microseconds rather than
    // within a margin.
    EXPECT_EQ(Engine().NowUs() - startUs, 1'000'000);
    EXPECT_FALSE(presenter->IsElectric());
    EXPECT_FALSE(surface->enabled);

    const auto again = presenter->TurnOffElectricAsync();
    RunUntil([&] { return again.IsCompleted(); });
    Await(again);
    EXPECT_EQ(Engine().Events().Find(AnimatorLogged("Surface", "ShowEffect")).size(), 2U);
    EXPECT_FALSE(presenter->IsElectric());
}

// Cancels halfway through the flash. The charge is dropped only by a flash that runs to its end,
// so it must stay on.
TEST_F(ScorpionBossPresenterTest, AFlashUnderWayWhenTheScopeEndsLeavesTheChargeOn) {
    const auto off = presenter->TurnOffElectricAsync();
    RunFor(500);
    scope.Cancel();
    // 500 and 600 make 1100 ms, past the full second, so a flash that ignored the cancellation
    // would have finished by now and turned the charge off.
    RunFor(600);
    EXPECT_TRUE(off.IsCanceled());
    EXPECT_TRUE(presenter->IsElectric());
}

TEST_F(ScorpionBossPresenterTest, TheSurfaceFollowsItsSwitchWhateverTheChargeAndTheRoofIsTheFloorsAppliedSubLevel) {
    presenter->ShowElectricSurface(true);
    EXPECT_TRUE(surface->enabled);
    presenter->ShowElectricSurface(false);
    EXPECT_FALSE(surface->enabled);

    EXPECT_FALSE(presenter->IsOnTopOfBuilding());
    floor->subLevel = GroundSubLevel::TopOfBuilding;
    EXPECT_TRUE(presenter->IsOnTopOfBuilding());
    // A second sub-level other than Zero, to show that the check looks for TopOfBuilding itself
    // and not for just any change of sub-level.
    floor->subLevel = GroundSubLevel::BottomOfChasm;
    EXPECT_FALSE(presenter->IsOnTopOfBuilding());
}

// Both calls are left pending together, so the log shows which animation each asks for: the rage
// waits its turn with immediate false, while the touch is immediate.
TEST_F(ScorpionBossPresenterTest, TheRageIsTheKillAnimationAndATouchTheFlinchAtTheLegsEachEndingWithItsAnimation) {
    const auto rage = presenter->RageAsync();
    const auto touched = presenter->InteractAsync();
    ExpectSequence({AnimatorLogged("AnimationPresenter", "Kill", {{"immediate", "false"}}),
                    AnimatorLogged("AnimationPresenter", "HitReact", {{"immediate", "true"}, {"hitPlace", "Legs"}})});
    animations->StartAll();
    // Starting the animations must not complete either task; they end only when the animations
    // finish.
    EXPECT_FALSE(rage.IsCompleted() || touched.IsCompleted());
    animations->FinishAll();
    EXPECT_TRUE(rage.IsCompletedSuccessfully() && touched.IsCompletedSuccessfully());
    EXPECT_TRUE(presenter->StartAsync({}).IsCompletedSuccessfully());
}

// Runs the positioner once per position with fresh fakes, so no row inherits depth, rotation or
// direction from the one before. Only the roof row may touch the floor.
TEST_F(ScorpionBossPresenterTest, OnTheRoofTheBossStandsHighOffThePathTurnedAtTheBottomOnlyTurnedForTheFightUntouched) {
    struct Case {
        ScorpionBossPosition position;
        bool turned;
        bool onRoof;
    };
    const Case cases[] = {{.position = ScorpionBossPosition::TopOfBuilding, .turned = true, .onRoof = true},
                          {.position = ScorpionBossPosition::BottomOfBuilding, .turned = true, .onRoof = false},
                          {.position = ScorpionBossPosition::Fighting, .turned = false, .onRoof = false}};
    for (const auto& row : cases) {
        const auto depth = std::make_shared<Brask::Gameplay::DepthProvider>();
        const auto rotation = std::make_shared<RecordingRotationProvider>();
        const auto velocity = std::make_shared<RecordingVelocityProvider>();
        const auto roofFloor = std::make_shared<RecordingFloor>();
        // The event log is shared by all rows, and the roof row writes to it first. Searching from
        // this point keeps its floor calls out of the checks that later rows made none.
        const auto from = Engine().Events().Records().size();
        Boss::PathItems::TopOfBuildingPositioner(depth, roofFloor, rotation, velocity).Position(row.position);

        const auto name = Platform::Text::EnumName(row.position);
        EXPECT_EQ(velocity->backwardDirection, row.turned) << name;
        EXPECT_EQ(rotation->rotation.Backward, row.turned) << name;
        EXPECT_FLOAT_EQ(rotation->rotation.Angle, row.turned ? 90.0F : 0.0F) << name;
        EXPECT_FLOAT_EQ(depth->Depth(), row.onRoof ? 11.0F : 0.0F) << name;
        // An update still takes effect after placement: on the roof the depth goes from 11 to 10,
        // and elsewhere from 0 to 1.
        depth->UpdateDepth(1.0F);
        EXPECT_FLOAT_EQ(depth->Depth(), row.onRoof ? 10.0F : 1.0F) << name;
        if (row.onRoof) {
            ExpectSequence(
                {AnimatorLogged("Floor", "SetGroundSubLevel", {{"subLevel", "TopOfBuilding"}, {"change", "0"}}),
                 AnimatorLogged("Floor", "SetGrounded")});
        } else {
            EXPECT_TRUE(Engine().Events().Find(AnimatorLogged("Floor", "SetGroundSubLevel"), from).empty()) << name;
            EXPECT_TRUE(Engine().Events().Find(AnimatorLogged("Floor", "SetGrounded"), from).empty()) << name;
        }
    }
}

TEST_F(ScorpionBossPresenterTest, TheBossHasTheBalancesHealthReadAtEveryCallAndHitsForNinetyFive) {
    std::shared_ptr<Brask::Gameplay::Items::Persons::Balances::IHealthBalance> balance =
        std::make_shared<Brask::Gameplay::Items::Persons::Balances::HealthBalance>();
    // The function captures the local variable by reference and returns its current value, so
    // reassigning it below swaps the balance under an existing health value. A maximum cached at
    // construction would still read 600 instead of 700.
    const Boss::Health::ScorpionBossHealthValue health(
        Platform::DI::Func<Brask::Gameplay::Items::Persons::Balances::IHealthBalance>([&] { return balance; }));
    EXPECT_EQ(health.MaxValue(), 600);
    balance =
        std::make_shared<Brask::Gameplay::Items::Persons::Balances::HealthBalance>(100, 700, 500, 100, 120, 240, 360);
    EXPECT_EQ(health.MaxValue(), 700);

    Boss::Damage::ScorpionBossDamagePerHitFactory damage(
        std::make_shared<Brask::Gameplay::Items::Persons::Balances::DamagePerHitBalance>());
    const auto first = damage.Create();
    // A hit takes 95 from the health passed in: 600 - 95 = 505.
    EXPECT_EQ(first->UseHealth(600), 505);
    // Each call must create a new object. The first is still held here, so the second cannot reuse
    // its address and pass for the same one.
    EXPECT_NE(first.get(), damage.Create().get());
}

}  // namespace
}  // namespace Kavu::Testing::Scorpion
