#pragma once

#include <cstdint>

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Core::Animations {

// The animator wrapper's range of slow-motion percentages. A wrapper around an animator checks with it before it
// touches anything else, so a refused call leaves everything as it was.
inline void ThrowIfSlowMotionPercentageOutOfRange(std::int32_t percentage) {
    if (percentage < 0 || percentage > 100) {
        throw Utils::Logs::KavuException("Percentage must be between 0 and 100").SetData("percentage", percentage);
    }
}

}  // namespace Kavu::Brask::Core::Animations
