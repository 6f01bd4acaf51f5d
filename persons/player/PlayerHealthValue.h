#pragma once

#include <cstdint>

#include "app/upgrades/upgradables/IUpgradable.h"
#include "persons/health/health/IHealthMaxValue.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// The player's starting health: the health upgrade as it stood when the player's scope made this object, so an
// upgrade bought later does not change the running episode's player.
class PlayerHealthValue : public virtual Health::IHealthMaxValue, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Health::IHealthMaxValue>;
    using Inject = Platform::DI::Args<Platform::DI::Func<Application::Upgrades::Upgradables::IHealthUpgradable>>;

    explicit PlayerHealthValue(
        Platform::DI::Func<Application::Upgrades::Upgradables::IHealthUpgradable> healthUpgradableFunc);

    std::int32_t MaxValue() const override { return _maxValue; }

private:
    std::int32_t _maxValue;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
