#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "persons/health/health/IHealthMaxValue.h"
#include "persons/health/health/IHealthMaxValueProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// Everyone but the player starts with a full bar: its scale is the person's own starting health.
class EnemyHealthMaxValueProvider : public virtual IHealthMaxValueProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHealthMaxValueProvider>;
    using Inject = Platform::DI::Args<std::shared_ptr<IHealthMaxValue>>;

    explicit EnemyHealthMaxValueProvider(std::shared_ptr<IHealthMaxValue> healthMaxValue)
        : _healthMaxValue(std::move(healthMaxValue)) {}

    std::int32_t GetMaxHealthValue() const override { return _healthMaxValue->MaxValue(); }

private:
    std::shared_ptr<IHealthMaxValue> _healthMaxValue;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
