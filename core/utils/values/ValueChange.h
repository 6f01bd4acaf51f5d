#pragma once

#include <algorithm>
#include <cstdint>

#include "core/utils/values/IMaxValue.h"
#include "core/utils/values/IValue.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Utils::Values {

// One change of a bounded integer, copied as a value: the value before it, the bound, and the change, a rise cut
// to the room left below the bound.
class ValueChange : public virtual IValue, public virtual IMaxValue {
public:
    using Interfaces = Platform::DI::List<IValue, IMaxValue>;

    ValueChange(std::int32_t delta, std::int32_t currentValue, std::int32_t maxValue)
        : _currentValue(currentValue),
          _maxValue(maxValue),
          // In 64 bits: the room left can exceed the 32-bit range for a negative current value.
          _delta(static_cast<std::int32_t>(
              std::min<std::int64_t>(delta, static_cast<std::int64_t>(maxValue) - currentValue))) {}

    ValueChange(const ValueChange&) = default;
    ValueChange& operator=(const ValueChange&) = default;

    std::int32_t CurrentValue() const override { return _currentValue; }
    std::int32_t MaxValue() const override { return _maxValue; }
    std::int32_t Delta() const { return _delta; }

    friend bool operator==(const ValueChange& a, const ValueChange& b) {
        return a._currentValue == b._currentValue && a._maxValue == b._maxValue && a._delta == b._delta;
    }

private:
    std::int32_t _currentValue;
    std::int32_t _maxValue;
    std::int32_t _delta;
};

}  // namespace Kavu::Brask::Core::Utils::Values
