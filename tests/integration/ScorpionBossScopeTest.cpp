/*
 * Spawns the scorpion boss from its content template and checks what its scope builds: pose,
 * health and damage on the roof, the services and handlers registered for it, and its way down to
 * the ground once a player reaches it. Spawn stores the scope in the fixture, and the tests then
 * resolve services from it or read the scene object through it. The template override, the spawner
 * key and the scope type are what tie the general enemy fixture to this boss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "animation/IAnimatorStateProvider.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "content/persons/ScorpionBossTemplates.h"
#include "enemies/bosses/scorpion/IScorpion.h"
#include "enemies/bosses/scorpion/animations/state_handlers/ScorpionBossAnimatorStateHandlers.h"
#include "enemies/bosses/scorpion/chasers/ScorpionBossChaserImpl.h"
#include "enemies/bosses/scorpion/installations/ScorpionBossScopes.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerHandler.h"
#include "enemies/bosses/scorpion/timings/ScorpionBossFightingTimingActions.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/ElectricSurfaceEffectController.h"
#include "gameplay/spawning/path_items/factories/scorpion_bosses/ScorpionBossParameters.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/health/EnemyHealthMaxValueProvider.h"
#include "platform/engine/SceneObject.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/integration/EnemyScopeFixture.h"

namespace {

namespace Boss = Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Persons = Kavu::Brask::Gameplay::Items::Persons;
using Gameplay::Spawning::PathItems::Factories::ScorpionBosses::ScorpionBossParameters;
using Gameplay::Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition;
using ScorpionState = Kavu::Brask::Generated::Enums::Animators::States::ScorpionBossAnimatorState;

// The boss spawned from the content's template through its own spawner, in the episode scene.
class ScorpionBossScopeTest : public Kavu::Testing::Integration::EnemyScopeFixture {
protected:
    SpawnerTemplate SpawnerOfTheEnemy() const override {
        return Kavu::Content::Persons::ScorpionBossSpawnerTemplate();
    }

    // Only the position differs between the tests; the other parameters are fixed here, so what
    // differs at spawn comes from the position. The scope is kept in the fixture and the boss is
    // returned; another call would replace the stored scope.
    std::shared_ptr<Boss::IScorpion> Spawn(ScorpionBossPosition position) {
        auto [boss, scope] = SpawnEnemy<Boss::IScorpion, Boss::Installations::ScorpionBossScope>(
            SpawnerKey::ScorpionBoss, ScorpionBossParameters(30.0F, 0, 1, position));
        bossScope = scope;
        return boss;
    }

    std::shared_ptr<Boss::Installations::ScorpionBossScope> bossScope;
};

TEST_F(ScorpionBossScopeTest, SpawnedOnTheRoofTheBossStandsHighTurnedAndChargedWithItsOwnHealthAndDamage) {
    const auto boss = Spawn(ScorpionBossPosition::TopOfBuilding);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(bossScope && bossScope->Container());
    EXPECT_EQ(boss->ItemKind(), Gameplay::Items::ItemKind::ScorpionBoss);
    EXPECT_TRUE(boss->IsOnTopOfBuilding());
    EXPECT_TRUE(boss->IsElectric());
    EXPECT_TRUE(boss->BackwardDirection());
    EXPECT_EQ(boss->Score(), 0);
    // The flags above are checked straight after the spawn, while the pose is read only after a
    // frame has run.
    RunFrames(1);
    const auto& pose = bossScope->SceneObject().Transform();
    EXPECT_NEAR(pose.Position().y, 15.1F, 0.01F);
    EXPECT_NEAR(pose.Position().z, 11.0F, 0.01F);
    // Turning the forward vector and finding no x part shows that the boss looks along the z axis.
    // Which way along it is left to the BackwardDirection check above.
    EXPECT_NEAR((pose.Rotation() * Kavu::Platform::Engine::Vector3::Forward()).x, 0.0F, 1e-4F);
    EXPECT_EQ(bossScope->Resolve<Persons::Health::IHealthMaxValueProvider>()->GetMaxHealthValue(), 600);
    // 505 is 95 less than the full 600, so both numbers must be the boss's own.
    EXPECT_EQ(bossScope->Resolve<Persons::Damage::IDamagePerHitFactory>()->Create()->UseHealth(600), 505);
}

TEST_F(ScorpionBossScopeTest, TheScopeHoldsTheBossTablesChaserAndHandlersAndLeavesTheRageCryOut) {
    ASSERT_TRUE(Spawn(ScorpionBossPosition::Fighting));
    ASSERT_TRUE(bossScope && bossScope->Container());
    const auto actions = bossScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::ITimingActionsFactory>();
    // The factory returns an interface, so the cast is what proves which class stands behind the
    // key; a null or another class fails the check.
    EXPECT_TRUE(std::dynamic_pointer_cast<Boss::Timings::ScorpionBossFightingTimingActions>(
        actions->Create(Gameplay::GameplayMode::Fighting)));
    const auto handlers = bossScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Boss::Reached::Players::ScorpionBossPlayerHandler>(
        handlers->Create(Gameplay::Items::ItemKind::Player)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Boss::Chasers::ScorpionBossChaserImpl>(
        bossScope->Resolve<Boss::Chasers::IScorpionBossChaserImpl>()));

    // Collects every handler registered under the one interface, where Resolve would give a single
    // service.
    const auto all =
        bossScope->ResolveAll<Kavu::Brask::Core::Animations::Handlers::IAnimatorStateHandler<ScorpionState>>();
    // The argument is a null pointer passed only for its type, which lets a lambda be called per
    // class without template arguments; it is never dereferenced.
    const auto count = [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // The cast also accepts classes derived from T, so such a handler would be counted as
        // well.
        return std::count_if(all.begin(), all.end(),
                             [](const auto& handler) { return std::dynamic_pointer_cast<T>(handler) != nullptr; });
    };
    // Exactly one, so a handler registered twice fails here just as a missing one does.
    EXPECT_EQ(count(static_cast<Boss::Animations::StateHandlers::WalkScorpionBossAnimatorStateHandler*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<Boss::Animations::StateHandlers::FallScorpionBossAnimatorStateHandler*>(nullptr)), 1);
    // The class exists but must not be among this scope's handlers.
    EXPECT_EQ(count(static_cast<Boss::Animations::StateHandlers::RageScorpionBossAnimatorStateHandler*>(nullptr)), 0);
    EXPECT_EQ(bossScope->ResolveAll<Persons::Attack::Parameters::IAttackParameters>().size(), 8U);
}

TEST_F(ScorpionBossScopeTest, ReachedOnTheRoofTheBossWalksItsBuildingSetDownToTheGroundAndItsShineGoesOff) {
    const auto boss = Spawn(ScorpionBossPosition::TopOfBuilding);
    ASSERT_TRUE(boss && bossScope && bossScope->Container());
    const auto& object = bossScope->SceneObject();
    const auto animator = bossScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<ScorpionState>>();
    std::vector<std::string> states;
    const auto handler = bossScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory>()->Create(
        Gameplay::Items::ItemKind::Player);
    // Kept as a task rather than awaited at once, so that the states can be watched while it runs.
    const auto handled = handler->HandleAsync(std::make_shared<Kavu::Testing::Enemies::MovingPlayer>());
    RunUntil(
        [&] {
            // The wait's condition doubles as the sampler, so it sees the state as it stands at
            // each check; one entered and left between two checks would not be listed.
            const auto name = Kavu::Platform::Text::EnumName(animator->CurrentState());
            // Adds a name only when it differs from the last one, so Jump, Jump, Land is kept as
            // Jump, Land.
            if (states.empty() || states.back() != name) {
                states.push_back(name);
            }
            return handled.IsCompleted();
        },
        10000);
    Await(handled);
    // Each state has to occur somewhere in the list; their order is not compared here.
    for (const auto* state : {"BuildingSetRageTop", "BuildingSetJump", "BuildingSetHardLand"}) {
        EXPECT_NE(std::find(states.begin(), states.end(), state), states.end()) << state;
    }
    EXPECT_FALSE(boss->IsOnTopOfBuilding());
    // On the ground, the floor follower still easing it down the last bit.
    EXPECT_LT(object.Transform().Position().y, 0.5F);
    const auto surface = object.FindComponentUnder<
        Gameplay::Items::Traps::Electric::Effects::Controllers::Surface::ElectricSurfaceEffectController>(true);
    ASSERT_TRUE(surface);
    // The boss is electric when spawned on the roof, so this effect must have been switched off on
    // the way down.
    EXPECT_FALSE(surface->Enabled());
}

}  // namespace
