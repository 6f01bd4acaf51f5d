/*
 * Lets code read the upper bound of a 32-bit integer quantity.
 */
#pragma once

#include <cstdint>

namespace Kavu::Brask::Core::Utils::Values {

struct IMaxValue {
    virtual ~IMaxValue() = default;

    virtual std::int32_t MaxValue() const = 0;
};

}  // namespace Kavu::Brask::Core::Utils::Values
