#pragma once

#include <cstdint>
#include <memory>

#include "app/audio/controllers/IAudioController.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/health/health/IHealthMaxValue.h"
#include "persons/health/health/IHealthMaxValueProvider.h"
#include "persons/health/health/IHealthProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// One person's health and life. Every change goes through one set-value path, so a hit and a death by Die() raise
// the same events; once the value reaches 0 the provider is frozen and raises nothing more.
class HealthProvider : public virtual IHealthProvider,
                       public virtual IDeathProviderImpl,
                       public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHealthProvider, IDeathProviderImpl>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<IHealthMaxValue>, std::shared_ptr<IHealthMaxValueProvider>,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>>>;

    // A starting health of 0 or less is dead at once.
    HealthProvider(
        std::shared_ptr<IHealthMaxValue> healthValue,
        const std::shared_ptr<IHealthMaxValueProvider>& healthMaxValueProvider,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>> soundController);

    Platform::Engine::EventView<const Core::Utils::Values::ValueChange&> HealthDecreased() override {
        return Platform::Engine::EventView(_healthDecreased);
    }
    HealthUsageResult TryUseHealth(const std::shared_ptr<Damage::IDamagePerHit>& damagePerHit) override;
    std::int32_t CurrentValue() const override { return _value; }
    std::int32_t MaxValue() const override { return _maxValue; }

    bool IsAlive() const override { return _value > 0; }
    Platform::Engine::EventView<> Died() override { return Platform::Engine::EventView(_died); }
    void Die() override;

private:
    // In 64 bits: a damage far beyond the health must not wrap around into a gain.
    void SetCurrentValue(std::int64_t value);

    std::shared_ptr<IHealthMaxValue> _healthValue;
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>> _soundController;
    bool _isDead = false;
    std::int32_t _value = 0;
    Platform::Engine::Event<> _died;
    Platform::Engine::Event<const Core::Utils::Values::ValueChange&> _healthDecreased;
    std::int32_t _maxValue = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
