#pragma once

#include <memory>

#include "app/upgrades/upgradables/IUpgradable.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// The player's damage follows the upgrade: every attack reads its current value, so an upgrade counts from the
// next hit on.
class PlayerDamagePerHitFactory : public virtual Damage::IDamagePerHitFactoryImpl,
                                  public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Damage::IDamagePerHitFactoryImpl, Damage::IDamagePerHitFactory>;
    using Inject = Platform::DI::Args<Platform::DI::Func<Application::Upgrades::Upgradables::IDamagePerHitUpgradable>>;

    explicit PlayerDamagePerHitFactory(
        Platform::DI::Func<Application::Upgrades::Upgradables::IDamagePerHitUpgradable> damagePerHitUpgradableFunc);

    std::shared_ptr<Damage::IDamagePerHit> Create() override;

private:
    Platform::DI::Func<Application::Upgrades::Upgradables::IDamagePerHitUpgradable> _damagePerHitUpgradableFunc;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
