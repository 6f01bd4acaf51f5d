/*
 * Adds the current amount to the upper bound, so one reference answers both.
 */
#pragma once

#include <cstdint>

#include "core/utils/values/IMaxValue.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Utils::Values {

// The virtual base keeps a single IMaxValue in a class that also lists it directly, as ValueChange
// does.
struct IValue : public virtual IMaxValue {
    using Bases = Platform::DI::List<IMaxValue>;

    virtual std::int32_t CurrentValue() const = 0;
};

}  // namespace Kavu::Brask::Core::Utils::Values
