#pragma once

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// The answer to one hit: whether the person lives after it, whether this very hit killed it, and whether the hit
// was applied at all (the health changed, or the person is at 0).
class HealthUsageResult {
public:
    constexpr HealthUsageResult(bool isAlive, bool diedRightNow, bool isDamageable)
        : _isAlive(isAlive), _diedRightNow(diedRightNow), _isDamageable(isDamageable) {}

    constexpr bool IsAlive() const { return _isAlive; }
    constexpr bool DiedRightNow() const { return _diedRightNow; }
    constexpr bool IsDamageable() const { return _isDamageable; }

    friend constexpr bool operator==(const HealthUsageResult&, const HealthUsageResult&) = default;

private:
    bool _isAlive;
    bool _diedRightNow;
    bool _isDamageable;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
