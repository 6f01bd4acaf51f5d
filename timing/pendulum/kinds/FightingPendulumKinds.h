#pragma once

#include <memory>

#include "app/upgrades/upgradables/IUpgradable.h"
#include "persons/health/balances/IUpgradeBalance.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "timing/pendulum/kinds/PendulumKindBase.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds {

// A fight bar's period is drawn once, when the bar is made: a random amount of up to RandomDelta below
// MinPeriodSeconds for a player without reaction upgrades, rising to exactly MaxPeriodSeconds for a fully
// upgraded one. The zones are those of Bad40Normal80Perfect1000.
class FightingPendulumKind : public PendulumKindBase {
protected:
    FightingPendulumKind(
        const Platform::DI::Func<Application::Upgrades::Upgradables::IReactionUpgradable>& reactionUpgradableFunc,
        const Items::Persons::Balances::IUpgradeBalance& upgradeBalance, float minPeriodSeconds, float maxPeriodSeconds,
        float randomDelta);
};

// The bar of the easy hobos' fights (kind EasyHoboFighting).
class MaraFighting final : public FightingPendulumKind {
public:
    static constexpr float MaxPeriodSeconds = 1.3f;
    static constexpr float MinPeriodSeconds = 1.0f;
    static constexpr float RandomDelta = 0.3f;

    using Inject = Platform::DI::Args<Platform::DI::Func<Application::Upgrades::Upgradables::IReactionUpgradable>,
                                      std::shared_ptr<Items::Persons::Balances::IUpgradeBalance>>;

    MaraFighting(Platform::DI::Func<Application::Upgrades::Upgradables::IReactionUpgradable> reactionUpgradableFunc,
                 std::shared_ptr<Items::Persons::Balances::IUpgradeBalance> upgradeBalance)
        : FightingPendulumKind(reactionUpgradableFunc, *upgradeBalance, MinPeriodSeconds, MaxPeriodSeconds,
                               RandomDelta) {}
};

class HardHoboFighting final : public FightingPendulumKind {
public:
    static constexpr float MaxPeriodSeconds = 1.1f;
    static constexpr float MinPeriodSeconds = 0.8f;
    static constexpr float RandomDelta = 0.3f;

    using Inject = Platform::DI::Args<Platform::DI::Func<Application::Upgrades::Upgradables::IReactionUpgradable>,
                                      std::shared_ptr<Items::Persons::Balances::IUpgradeBalance>>;

    HardHoboFighting(Platform::DI::Func<Application::Upgrades::Upgradables::IReactionUpgradable> reactionUpgradableFunc,
                     std::shared_ptr<Items::Persons::Balances::IUpgradeBalance> upgradeBalance)
        : FightingPendulumKind(reactionUpgradableFunc, *upgradeBalance, MinPeriodSeconds, MaxPeriodSeconds,
                               RandomDelta) {}
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds
