/*
 * Checks when the velocity provider raises its events: a speed must differ enough from the stored
 * one, and a direction must really flip.
 */
#include "gameplay/positioning/VelocityProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Kavu::Brask::Gameplay {
namespace {

TEST(VelocityProviderTest, ASpeedLessThanAMillionthAwayIsNoChange) {
    const auto provider = std::make_shared<VelocityProvider>();
    int changes = 0;
    provider->VelocityChanged().Subscribe([&changes] { ++changes; });
    provider->SetVelocity(6.0f);
    EXPECT_EQ(changes, 1);
    // This literal is still a different float from 6, so it is the tolerance that rejects it, not
    // rounding.
    provider->SetVelocity(6.0000005f);
    EXPECT_EQ(provider->Velocity(), 6.0f);
    EXPECT_EQ(changes, 1);
    provider->SetVelocity(0.0000005f);
    // Zero is also within the tolerance of the stored value, so the tiny speed stays and the count
    // remains 2.
    provider->SetVelocity(0.0f);
    EXPECT_EQ(provider->Velocity(), 0.0000005f);
    EXPECT_EQ(changes, 2);
    // About one millionth above the stored speed, which is enough to count as a change.
    provider->SetVelocity(0.0000015f);
    EXPECT_EQ(provider->Velocity(), 0.0000015f);
    EXPECT_EQ(changes, 3);
}

TEST(VelocityProviderTest, OnlyANewDirectionIsRaisedWithTheFlag) {
    const auto provider = std::make_shared<VelocityProvider>();
    std::vector<bool> raised;
    provider->DirectionChanged().Subscribe(
        [&raised](const DirectionChangedEventArgs& args) { raised.push_back(args.BackwardDirection); });
    // Forward is already the initial direction, so this raises nothing and the first recorded flag
    // is true.
    provider->SetBackwardDirection(false);
    provider->SetBackwardDirection(true);
    provider->SetBackwardDirection(true);
    provider->SetBackwardDirection(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(provider->BackwardDirection());
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
