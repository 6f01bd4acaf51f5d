/*
 * Checks that the damage factory reads the upgrade at each Create and that a hit keeps the value
 * it was made with.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/upgrades/upgradables/IUpgradable.h"
#include "persons/player/PlayerDamagePerHitFactory.h"
#include "platform/di/Injection.h"
#include "platform/engine/Managed.h"
#include "tests/persons/player/PlayerFakes.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

namespace Upgradables = Brask::Application::Upgrades::Upgradables;
namespace Players = Brask::Gameplay::Items::Persons::Players;
using PlayerFakes::FakeUpgradable;
using PlayerFakes::Reader;

// Stops the build when the constructor no longer accepts what Inject lists.
static_assert(Platform::DI::Detail::ConstructibleFrom<Players::PlayerDamagePerHitFactory>(
    Players::PlayerDamagePerHitFactory::Inject{}));

using PlayerDamagePerHitFactoryTest = EngineFixture;

TEST_F(PlayerDamagePerHitFactoryTest, EveryHitTakesTheDamageUpgradesCurrentValue) {
    const auto upgrade = std::make_shared<FakeUpgradable<Upgradables::IDamagePerHitUpgradable>>();
    upgrade->value->SetValue(3);
    const auto factory =
        std::make_shared<Players::PlayerDamagePerHitFactory>(Reader<Upgradables::IDamagePerHitUpgradable>(upgrade));
    // Building the factory must not read the upgrade; a value cached in the constructor would
    // already count as one read.
    EXPECT_EQ(upgrade->reads, 0);

    const auto first = factory->Create();
    upgrade->Upgrade(2);
    const auto second = factory->Create();
    EXPECT_EQ(upgrade->reads, 2);
    EXPECT_FALSE(Platform::Engine::SameObject(first, second));
    // The first hit was made at 3, so 10 - 3 = 7, even though the upgrade had reached 5 before it
    // was used. The second was made at 3 + 2 = 5, which leaves 5.
    EXPECT_EQ(first->UseHealth(10), 7);
    EXPECT_EQ(second->UseHealth(10), 5);
}

}  // namespace
}  // namespace Kavu::Testing
