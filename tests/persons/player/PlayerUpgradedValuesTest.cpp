/*
 * Drives the player's health value and damage factory with a fake upgrade that holds one
 * changeable number and counts how often it is asked for. Each test sets the number, builds the
 * consumer over a reader of the fake, raises the upgrade and compares the results. Caching and
 * reading afresh then give different amounts and different read counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/upgrades/upgradables/IUpgradable.h"
#include "app/upgrades/upgradables/values/UpgradeValue.h"
#include "persons/player/PlayerDamagePerHitFactory.h"
#include "persons/player/PlayerHealthValue.h"
#include "platform/di/Injection.h"
#include "platform/engine/Managed.h"
#include "tests/support/EngineFixture.h"

// The player's starting health and damage per hit, both read from their upgrades.
namespace Kavu::Testing {
namespace {

namespace Upgradables = Brask::Application::Upgrades::Upgradables;
namespace Players = Brask::Gameplay::Items::Persons::Players;
using Upgradables::Values::UpgradeValue;

// Checked at compile time, so a constructor that no longer fits its Inject list breaks the build
// before a test can run.
static_assert(
    Platform::DI::Detail::ConstructibleFrom<Players::PlayerHealthValue>(Players::PlayerHealthValue::Inject{}));
static_assert(Platform::DI::Detail::ConstructibleFrom<Players::PlayerDamagePerHitFactory>(
    Players::PlayerDamagePerHitFactory::Inject{}));

// Counts the reads, so a test tells a value read once from one read at every use.
template <class TUpgradable>
class FakeUpgradable : public virtual TUpgradable, public virtual Platform::Engine::Managed {
public:
    void Upgrade(std::int32_t delta) override { value->SetValue(value->Value() + delta); }
    // Hands out the same shared object each time: a caller that kept the pointer would see later
    // upgrades without adding to `reads`.
    std::shared_ptr<Upgradables::Values::IUpgradeValue> GetValue() override {
        ++reads;
        return value;
    }

    std::shared_ptr<UpgradeValue> value = std::make_shared<UpgradeValue>(0);
    int reads = 0;
};

template <class T>
Platform::DI::Func<T> Reader(const std::shared_ptr<T>& target) {
    // Holds the target weakly, so the test must keep its own pointer; after that is gone the
    // reader returns null.
    return Platform::DI::Func<T>([weak = std::weak_ptr(target)] { return weak.lock(); });
}

using PlayerUpgradedValuesTest = EngineFixture;

TEST_F(PlayerUpgradedValuesTest, StartingHealthIsTheUpgradeAsItStoodWhenTheScopeMadeIt) {
    const auto upgrade = std::make_shared<FakeUpgradable<Upgradables::IHealthUpgradable>>();
    upgrade->value->SetValue(120);
    const auto health = std::make_shared<Players::PlayerHealthValue>(Reader<Upgradables::IHealthUpgradable>(upgrade));
    upgrade->Upgrade(30);
    // A late read would give 120 + 30 = 150.
    EXPECT_EQ(health->MaxValue(), 120);
    EXPECT_EQ(health->MaxValue(), 120);
    EXPECT_EQ(upgrade->reads, 1);
}

TEST_F(PlayerUpgradedValuesTest, EveryHitTakesTheDamageUpgradesCurrentValue) {
    const auto upgrade = std::make_shared<FakeUpgradable<Upgradables::IDamagePerHitUpgradable>>();
    upgrade->value->SetValue(3);
    const auto factory =
        std::make_shared<Players::PlayerDamagePerHitFactory>(Reader<Upgradables::IDamagePerHitUpgradable>(upgrade));
    EXPECT_EQ(upgrade->reads, 0);

    const auto first = factory->Create();
    upgrade->Upgrade(2);
    const auto second = factory->Create();
    EXPECT_EQ(upgrade->reads, 2);
    EXPECT_FALSE(Platform::Engine::SameObject(first, second));
    // The first hit was made at 3 and keeps it, 10 - 3 = 7; the second was made at 3 + 2 = 5, so
    // 10 - 5 = 5.
    EXPECT_EQ(first->UseHealth(10), 7);
    EXPECT_EQ(second->UseHealth(10), 5);
}

}  // namespace
}  // namespace Kavu::Testing
