/*
 * Checks that PlayerHealthValue takes its number from the upgrade once, while it is being built,
 * and keeps it through later upgrades.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/upgrades/upgradables/IUpgradable.h"
#include "persons/player/PlayerHealthValue.h"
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

// Ties the constructor to its Inject list at compile time.
static_assert(
    Platform::DI::Detail::ConstructibleFrom<Players::PlayerHealthValue>(Players::PlayerHealthValue::Inject{}));

using PlayerHealthValueTest = EngineFixture;

TEST_F(PlayerHealthValueTest, StartingHealthIsTheUpgradeAsItStoodWhenTheScopeMadeIt) {
    const auto upgrade = std::make_shared<FakeUpgradable<Upgradables::IHealthUpgradable>>();
    upgrade->value->SetValue(120);
    const auto health = std::make_shared<Players::PlayerHealthValue>(Reader<Upgradables::IHealthUpgradable>(upgrade));
    // The live value is now 150, so 120 below can only be a number copied during construction.
    upgrade->Upgrade(30);
    EXPECT_EQ(health->MaxValue(), 120);
    EXPECT_EQ(health->MaxValue(), 120);
    // Two calls to MaxValue() and still one read: the getter does not go back to the upgrade.
    EXPECT_EQ(upgrade->reads, 1);
}

}  // namespace
}  // namespace Kavu::Testing
