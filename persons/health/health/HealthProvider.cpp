/*
 * Holds a person's health and turns its changes into events and hit results. The constructor, hits
 * and Die all pass through SetCurrentValue, which floors and stores the value, announces a loss
 * and then a death. TryUseHealth compares the health before and after that call to choose its
 * result.
 */
#include "persons/health/health/HealthProvider.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/utils/Argument.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

namespace {

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

HealthProvider::HealthProvider(
    std::shared_ptr<IHealthMaxValue> healthValue,
    const std::shared_ptr<IHealthMaxValueProvider>& healthMaxValueProvider,
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>> soundController)
    : _healthValue(std::move(healthValue)), _soundController(std::move(soundController)) {
    // Nobody can have subscribed yet, so this raises no event.
    SetCurrentValue(_healthValue->MaxValue());
    _maxValue = healthMaxValueProvider->GetMaxHealthValue();
}

void HealthProvider::SetCurrentValue(std::int64_t value) {
    if (_isDead) {
        return;
    }
    const std::int32_t old = _value;
    _value = Saturate(std::max<std::int64_t>(value, 0));
    // Measured from the value before flooring: health 30 and a request of -20 give -50, while the
    // stored value is 0.
    const std::int64_t delta = value - old;
    if (delta < 0 && _healthDecreased.HasSubscribers()) {
        _healthDecreased.Raise(Core::Utils::Values::ValueChange(Saturate(delta), _value, _healthValue->MaxValue()));
    }
    // Read again: a handler of the decrease may have changed it.
    if (_value <= 0) {
        // Set before the event, so a Died handler that calls Die() stops at the guard above.
        _isDead = true;
        if (_died.HasSubscribers()) {
            _died.Raise();
        }
    }
}

HealthUsageResult HealthProvider::TryUseHealth(const std::shared_ptr<Damage::IDamagePerHit>& damagePerHit) {
    Core::Utils::Argument::IsNotNull(damagePerHit, "damagePerHit");
    const std::int32_t source = _value;
    SetCurrentValue(damagePerHit->UseHealth(source));
    const std::int32_t after = _value;
    if (after <= 0) {
        // The middle flag marks a killing hit: 20 to 0 sets it, a hit on someone already dead does
        // not.
        return {false, source > 0, true};
    }
    if (after != source) {
        return {true, false, true};
    }
    // Reached only when a living person's health is unchanged, such as 80 staying 80.
    _soundController->PlayAsync(Audio::FightingSoundKind::DodgeAttack, false).Forget();
    return {true, false, false};
}

void HealthProvider::Die() {
    SetCurrentValue(0);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
