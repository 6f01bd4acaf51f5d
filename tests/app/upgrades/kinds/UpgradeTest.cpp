/*
 * Checks the offers that upgrades make and what applying them does to a shared progress. Make
 * hands an upgrade a function that returns the fixture's provider, and that provider wraps the
 * fixture's progress, so an applied offer shows up in _progress and in the next offer. The tests
 * therefore ask for a new offer after applying one.
 */
#include "app/upgrades/kinds/HealthUpgrade.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/progresses/upgrades/UpgradeProgress.h"
#include "app/upgrades/kinds/DamagePerHitUpgrade.h"
#include "app/upgrades/kinds/ReactionUpgrade.h"
#include "app/upgrades/providers/UpgradeProvider.h"
#include "persons/health/balances/UpgradeBalance.h"
#include "platform/di/Func.h"

namespace {

namespace Kinds = Kavu::Brask::Application::Upgrades::Kinds;
namespace Upgradables = Kavu::Brask::Application::Upgrades::Upgradables;
using Kavu::Brask::Application::Progresses::Upgrades::UpgradeProgress;
using Kavu::Brask::Application::Upgrades::Providers::UpgradeProvider;
using Kavu::Brask::SafeSpaces::VendingMachines::CanColor;
using Kavu::Platform::DI::Func;

class UpgradeTest : public ::testing::Test {
protected:
    // TUpgradable picks the interface through which the upgrade sees the one provider. The balance
    // is default-constructed, so the tests run on its default numbers.
    template <class TUpgrade, class TUpgradable>
    std::shared_ptr<TUpgrade> Make() {
        // Copied to a local so the lambda owns a share of the provider instead of capturing this.
        const auto provider = _provider;
        return std::make_shared<TUpgrade>(
            Func<TUpgradable>([provider] { return provider; }),
            std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Balances::UpgradeBalance>());
    }

    // Health 195, damage per hit 145 and reaction 10. The first two start 5 below their maxima of
    // 200 and 150, and reaction is already at its maximum of 10.
    std::shared_ptr<UpgradeProgress> _progress = std::make_shared<UpgradeProgress>(195, 145, 10);
    // Must stay below _progress, which its initializer reads: members are initialized in
    // declaration order.
    std::shared_ptr<UpgradeProvider> _provider = std::make_shared<UpgradeProvider>(_progress);
};

TEST_F(UpgradeTest, TheStepIsCappedAtTheMaximumAndAFullQualityOffersNothing) {
    const auto health = Make<Kinds::HealthUpgrade, Upgradables::IHealthUpgradable>();
    const auto offer = health->GetUpgradeParameters();
    EXPECT_EQ(offer.ValueChange().CurrentValue(), 195);
    EXPECT_EQ(offer.ValueChange().MaxValue(), 200);
    // The room left below the maximum: 200 - 195 = 5.
    EXPECT_EQ(offer.ValueChange().Delta(), 5);
    EXPECT_EQ(offer.GetTitle(), "Health");
    EXPECT_EQ(offer.GetCanColor(), CanColor::Red);

    offer.Upgrade();
    EXPECT_EQ(_progress->Health()->Value(), 200);
    EXPECT_EQ(_progress->Health()->Level(), 1);
    const auto next = health->GetUpgradeParameters();
    EXPECT_EQ(next.ValueChange().Delta(), 0);
    EXPECT_EQ(next.GetTitle(), "Health [+1]");
    next.Upgrade();
    EXPECT_EQ(_progress->Health()->Value(), 200);
    EXPECT_EQ(_progress->Health()->Level(), 2) << "a step of 0 still raises the level";
}

TEST_F(UpgradeTest, EachKindNamesItsTextColourStepAndMaximum) {
    const auto damage = Make<Kinds::DamagePerHitUpgrade, Upgradables::IDamagePerHitUpgradable>();
    const auto reaction = Make<Kinds::ReactionUpgrade, Upgradables::IReactionUpgradable>();
    // Changes the level and not the value, so the title gains [+3] while the step is still 150 -
    // 145 = 5.
    _progress->DamagePerHit()->SetLevel(3);

    const auto damageOffer = damage->GetUpgradeParameters();
    EXPECT_EQ(damageOffer.GetTitle(), "Strength [+3]");
    EXPECT_EQ(damageOffer.GetCanColor(), CanColor::Blue);
    EXPECT_EQ(damageOffer.ValueChange().Delta(), 5);
    EXPECT_EQ(damageOffer.ValueChange().MaxValue(), 150);

    const auto reactionOffer = reaction->GetUpgradeParameters();
    EXPECT_EQ(reactionOffer.GetTitle(), "Reaction");
    EXPECT_EQ(reactionOffer.GetCanColor(), CanColor::Green);
    EXPECT_EQ(reactionOffer.ValueChange().Delta(), 0);
    EXPECT_EQ(reactionOffer.ValueChange().MaxValue(), 10);

    // Called directly and not through an offer, so no cap applies: 145 + 10 = 155, above the
    // maximum of 150.
    damage->Upgrade(10);
    EXPECT_EQ(_progress->DamagePerHit()->Value(), 155) << "Upgrade itself applies the delta it is given";
    // The 3 set above plus 1 for this upgrade; health and reaction are still at level 0.
    EXPECT_EQ(_provider->GetTotalLevel(), 4);
}

}  // namespace
