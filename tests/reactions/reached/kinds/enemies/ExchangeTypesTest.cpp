/*
 * Checks the small objects passed between the steps of an enemy encounter: pairs of animation
 * tasks, the result that carries them, and the enemy handed to a kill. What counts is identity:
 * empty pairs are new objects, a dodge keeps its type inside a result, and a kill gets one enemy
 * in two roles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKilling.h"
#include "reactions/reached/kinds/enemies/scenarios/DodgeRivalAnimations.h"
#include "reactions/reached/kinds/enemies/scenarios/TimingHandlerResult.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/stubs/EnemyStub.h"

namespace {

namespace Enemies = Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies;
namespace Scenarios = Enemies::Scenarios;
using Kavu::Brask::Gameplay::Items::Persons::Hits::HitPlace;
using Kavu::Platform::Engine::SameObject;

class ExchangeTypesTest : public Kavu::Testing::EngineFixture {};

TEST_F(ExchangeTypesTest, EmptyPartsAreNewObjectsWhoseTasksAreCompleteAndADodgeKeepsItsPlaceThroughTheResult) {
    const auto empty = Scenarios::RivalAnimations::Empty();
    // Two calls give two objects, so the empty pair is not a shared instance.
    EXPECT_FALSE(SameObject(empty, Scenarios::RivalAnimations::Empty()));
    EXPECT_TRUE(empty->PlayerAnimation().IsCompleted());
    EXPECT_TRUE(empty->EnemyAnimation().IsCompleted());
    const auto emptyDodge = Scenarios::DodgeRivalAnimations::EmptyDodge();
    EXPECT_FALSE(SameObject(emptyDodge, Scenarios::DodgeRivalAnimations::EmptyDodge()));
    EXPECT_EQ(emptyDodge->HitPlace(), HitPlace::Undefined);

    const Scenarios::TimingHandlerResult result(
        Scenarios::Outcome::Draw,
        std::make_shared<Scenarios::DodgeRivalAnimations>(Kavu::Platform::Async::CompletedTask(),
                                                          Kavu::Platform::Async::CompletedTask(), HitPlace::Legs));
    // The cast finds the dodge again inside the result, and with it the place: Legs, which cannot
    // be mistaken for the Undefined of an empty dodge.
    const auto dodge = std::dynamic_pointer_cast<Scenarios::DodgeRivalAnimations>(result.RivalAnimations());
    ASSERT_NE(dodge, nullptr);
    EXPECT_EQ(dodge->HitPlace(), HitPlace::Legs);
}

// Keeps what the kill was handed.
class RecordingKilling : public virtual Enemies::Killings::IFightingKilling,
                         public virtual Kavu::Platform::Engine::Managed {
public:
    std::shared_ptr<Kavu::Brask::Gameplay::IHasDistance> enemy;
    std::shared_ptr<Kavu::Brask::Application::Scores::ICanShowScore> award;

protected:
    // The test gets here through KillAsync, which takes a single enemy and passes it on as both
    // arguments.
    Kavu::Platform::Async::Task<> KillEnemyAsync(
        std::shared_ptr<Kavu::Brask::Gameplay::IHasDistance> killedEnemy,
        std::shared_ptr<Kavu::Brask::Application::Scores::ICanShowScore> killedAward) override {
        enemy = std::move(killedEnemy);
        award = std::move(killedAward);
        return Kavu::Platform::Async::CompletedTask();
    }
};

TEST_F(ExchangeTypesTest, AKillIsHandedTheOneEnemyAsItsDistanceAndItsAward) {
    const auto killing = std::make_shared<RecordingKilling>();
    const std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::Enemies::IEnemy> enemy =
        std::make_shared<Kavu::Testing::EnemyStub>();
    EXPECT_TRUE(killing->KillAsync(enemy).IsCompleted());
    EXPECT_TRUE(SameObject(killing->enemy, enemy));
    EXPECT_TRUE(SameObject(killing->award, enemy));
    // The stub throws when asked whether it is alive, so the hand-over cannot have asked before
    // both roles were recorded.
    EXPECT_THROW(enemy->IsAlive(), Kavu::Platform::Engine::NotImplementedError);
}

}  // namespace
