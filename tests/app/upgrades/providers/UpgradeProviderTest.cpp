/*
 * Checks that a provider made by the factory sends each upgrade to the matching quality of the
 * progress it was given, and that the factory refuses a progress with a quality missing. The one
 * provider is held through three interfaces, because the interface used decides which quality
 * Upgrade and GetValue act on.
 */
#include "app/upgrades/providers/UpgradeProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/progresses/upgrades/UpgradeProgress.h"
#include "app/upgrades/providers/UpgradeProviderFactory.h"
#include "core/utils/logs/KavuException.h"

namespace {

namespace Upgrades = Kavu::Brask::Application::Upgrades;
using Kavu::Brask::Application::Progresses::Upgrades::UpgradeProgress;

TEST(UpgradeProviderTest, EachQualityUpgradesItsOwnValueInTheProgressItWasMadeFrom) {
    const auto progress = std::make_shared<UpgradeProgress>(80, 33, 1);
    const auto provider = Upgrades::Providers::UpgradeProviderFactory().Create(progress);
    const std::shared_ptr<Upgrades::Upgradables::IHealthUpgradable> health = provider;
    const std::shared_ptr<Upgrades::Upgradables::IDamagePerHitUpgradable> damage = provider;
    const std::shared_ptr<Upgrades::Upgradables::IReactionUpgradable> reaction = provider;

    health->Upgrade(10);
    damage->Upgrade(10);
    // A step of 0 keeps the value at 43 but still counts, which brings the level to 2.
    damage->Upgrade(0);
    reaction->Upgrade(1);

    EXPECT_EQ(progress->Health()->Value(), 90);
    EXPECT_EQ(progress->Health()->Level(), 1);
    EXPECT_EQ(progress->DamagePerHit()->Value(), 43);
    EXPECT_EQ(progress->DamagePerHit()->Level(), 2);
    EXPECT_EQ(reaction->GetValue()->Value(), 2);
    EXPECT_EQ(health->GetValue()->Value(), 90);
    // One level from health, two from damage and one from reaction.
    EXPECT_EQ(provider->GetTotalLevel(), 4);
    // The provider hands out the progress's own value, so a change made through either is seen by
    // both.
    EXPECT_EQ(provider->Health(), progress->Health());
}

TEST(UpgradeProviderTest, RefusesAProgressWithAnAbsentValue) {
    const auto progress = std::make_shared<UpgradeProgress>(80, 33, 1);
    progress->SetReaction(nullptr);
    try {
        // Create itself throws, so the caller never gets a provider that would fail later on its
        // missing quality.
        Upgrades::Providers::UpgradeProviderFactory().Create(progress);
        FAIL();
    } catch (const Kavu::Brask::Core::Utils::Logs::KavuException& error) {
        EXPECT_EQ(error.BaseMessage(), "Argument cannot be null");
        EXPECT_EQ(error.Data().at(0).second, "Reaction");
    }
}

}  // namespace
