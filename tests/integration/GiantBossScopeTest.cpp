/*
 * Checks the giant boss as its scope composes it from content's spawner template. Each test first
 * spawns the giant through the enemy fixture, which yields the item and its scope, and then
 * resolves services from that scope's container or drives the item over time. The first two tests
 * compare fixed values, handler types and registration counts; the last follows the animator's
 * states through the turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "animation/IAnimatorSetTransitions.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "content/persons/GiantBossTemplates.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/health/IHealthMaxValueProvider.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"
#include "scenes/hospital_street/persons/giants/IGiant.h"
#include "scenes/hospital_street/persons/giants/animations/common/GiantBossAnimatorStateHandlers.h"
#include "scenes/hospital_street/persons/giants/installations/GiantInstallers.h"
#include "scenes/hospital_street/persons/giants/reached/GiantBossReached.h"
#include "scenes/hospital_street/persons/giants/timings/GiantBossTimingActions.h"
#include "tests/integration/EnemyScopeFixture.h"

namespace {

namespace Giants = Kavu::Brask::HospitalStreet::Persons::Giants;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Persons = Kavu::Brask::Gameplay::Items::Persons;
using Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters;
using GiantState = Kavu::Brask::Generated::Enums::Animators::States::GiantBossAnimatorState;

// The giant spawned from the content's template, placed as the street's episode places it: 13 ahead of the
// player's start, facing away from the player.
class GiantBossScopeTest : public Kavu::Testing::Integration::EnemyScopeFixture {
protected:
    SpawnerTemplate SpawnerOfTheEnemy() const override { return Kavu::Content::Persons::GiantBossSpawnerTemplate(); }

    std::shared_ptr<Giants::IGiant> Spawn() {
        // The fixture returns the item together with the scope that composed it. The scope is
        // stored in the field so that a test can resolve the giant's own services.
        auto [giant, scope] = SpawnEnemy<Giants::IGiant, Giants::Installations::GiantScope>(
            SpawnerKey::GiantBoss,
            EnemyParameters(23.0F, 0, false, 2, Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000));
        giantScope = scope;
        return giant;
    }

    // Empty until Spawn has run, which is why each test spawns first and then asserts both the
    // scope and its container before resolving.
    std::shared_ptr<Giants::Installations::GiantScope> giantScope;
};

TEST_F(GiantBossScopeTest, SpawnedTheGiantIsABossWithoutAwardOnTheStreetsBarWithItsOwnHealthAndDamage) {
    const auto giant = Spawn();
    ASSERT_TRUE(giant);
    ASSERT_TRUE(giantScope && giantScope->Container());
    EXPECT_EQ(giant->ItemKind(), Gameplay::Items::ItemKind::GiantBoss);
    EXPECT_EQ(giant->Score(), 0);
    EXPECT_EQ(giant->PendulumKind(), Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000);
    EXPECT_FALSE(giant->BackwardDirection());
    EXPECT_EQ(giantScope->Resolve<Persons::Health::IHealthMaxValueProvider>()->GetMaxHealthValue(), 500);
    // Both numbers belong together: from the full 500 the hit's UseHealth gives 405, a difference
    // of 95. A change to the maximum health means working out this line again.
    EXPECT_EQ(giantScope->Resolve<Persons::Damage::IDamagePerHitFactory>()->Create()->UseHealth(500), 405);
    RunFrames(2);
    ExpectNoOtherErrorLine();
}

TEST_F(GiantBossScopeTest, TheScopeHoldsTheGiantsTablesSevenRecordsElevenSetTablesAndLeavesTheRunUpSilent) {
    ASSERT_TRUE(Spawn());
    ASSERT_TRUE(giantScope && giantScope->Container());
    const auto actions = giantScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::ITimingActionsFactory>();
    // The factory returns an interface, so the cast tells whether this mode got the giant's own
    // implementation; another type or a null result casts to null and fails.
    EXPECT_TRUE(std::dynamic_pointer_cast<Giants::Timings::GiantBossRunnerTimingActions>(
        actions->Create(Gameplay::GameplayMode::Runner)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Giants::Timings::GiantBossFightingTimingActions>(
        actions->Create(Gameplay::GameplayMode::Fighting)));
    const auto handlers = giantScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Giants::Reached::Players::GiantBossPlayerHandler>(
        handlers->Create(Gameplay::Items::ItemKind::Player)));

    const auto all = giantScope->ResolveAll<Kavu::Brask::Core::Animations::Handlers::IAnimatorStateHandler<GiantState>>();
    // The argument carries only a type: callers pass a null pointer cast to the handler type, and
    // it is never dereferenced. Handlers derived from that type count too.
    const auto count = [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return std::count_if(all.begin(), all.end(),
                             [](const auto& handler) { return std::dynamic_pointer_cast<T>(handler) != nullptr; });
    };
    EXPECT_EQ(count(static_cast<Giants::Animations::Common::RunSetGiantBossAnimatorStateHandler*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<Giants::Animations::Common::TurnRootMotionHoboAnimatorStateHandler*>(nullptr)), 1);
    // Zero is the point here: the scope must not register a handler for the fast run set, while
    // the two handlers above must be there exactly once.
    EXPECT_EQ(count(static_cast<Giants::Animations::Common::FastRunSetGiantBossAnimatorStateHandler*>(nullptr)), 0);
    EXPECT_EQ(giantScope->ResolveAll<Persons::Attack::Parameters::IAttackParameters>().size(), 7U);
    EXPECT_EQ(giantScope->ResolveAll<Kavu::Brask::Core::Animations::IAnimatorSetTransitions<GiantState>>().size(),
              11U);
    RunFrames(2);
    ExpectNoOtherErrorLine();
}

TEST_F(GiantBossScopeTest, BroughtIntoPlayTheGiantsTurnThreatensTheGirlAndThenFacesItTowardThePlayer) {
    const auto giant = Spawn();
    ASSERT_TRUE(giant && giantScope && giantScope->Container());
    const auto states = giantScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<GiantState>>();
    Await(giant->PlayAsync());
    // The turn is started only once the animator has reached its run set, so the states awaited
    // below are known to follow from the turn.
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == GiantState::RunSet; }, 1000));
    // The task is kept and awaited later. Awaiting it at once would run past the threat state,
    // which can only be seen while the turn is in progress.
    const auto turned = giant->StartTurnAnimationAsync();
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == GiantState::RunSetThreatenGirl; }, 1000));
    Await(turned, 3000);
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == GiantState::RunSetTurnInIdle; }, 1000));
    RunFrames(2);
    // The direction was false on spawning, as the first test checks, so true here shows that the
    // turn reversed it.
    EXPECT_TRUE(giant->BackwardDirection());
    ExpectNoOtherErrorLine();
}

}  // namespace
