/*
 * Computes the numbers of a fight bar: fixed zone limits, and a period that grows linearly with
 * the player's reaction from a randomly lowered minimum. The reaction is read while the base is
 * constructed, so a later upgrade does not change an existing bar.
 */
#include "timing/pendulum/kinds/FightingPendulumKinds.h"

#include "core/utils/GlobalRandom.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds {

namespace {

constexpr std::int32_t NormalTimingMinPercent = 40;
constexpr std::int32_t PerfectTimingMinPercent = 80;

// Single precision throughout, in the order written: the reaction value and its maximum become floats only in
// the last step.
float FightingPeriodSeconds(std::int32_t reaction, std::int32_t maxReaction, float minPeriodSeconds,
                            float maxPeriodSeconds, float randomDelta) {
    const float r = Core::Utils::GlobalRandom::Next(randomDelta);
    const float low = minPeriodSeconds - r;
    // With periods 1.0 to 1.3 and r = 0.2, low is 0.8, and reaction 5 of 10 gives 0.8 + 0.5 * 5 /
    // 10 = 1.05 seconds.
    return low + (maxPeriodSeconds - low) * static_cast<float>(reaction) / static_cast<float>(maxReaction);
}

}  // namespace

FightingPendulumKind::FightingPendulumKind(
    const Platform::DI::Func<Application::Upgrades::Upgradables::IReactionUpgradable>& reactionUpgradableFunc,
    const Items::Persons::Balances::IUpgradeBalance& upgradeBalance, float minPeriodSeconds, float maxPeriodSeconds,
    float randomDelta)
    : PendulumKindBase(PendulumNumbers{
          NormalTimingMinPercent, PerfectTimingMinPercent,
          FightingPeriodSeconds(reactionUpgradableFunc()->GetValue()->Value(), upgradeBalance.MaxPossibleReaction(),
                                minPeriodSeconds, maxPeriodSeconds, randomDelta)}) {}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds
