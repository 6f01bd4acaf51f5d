/*
 * Supplies the display's refresh rate as a whole number through IFrameRateProvider. A rate with a
 * zero denominator comes back as 0, so callers must be ready for that value.
 */
#pragma once

#include <cstdint>

#include "core/utils/frame_rate/IFrameRateProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Utils::FrameRate {

class FrameRateProvider : public virtual Platform::Engine::Managed, public virtual IFrameRateProvider {
public:
    using Interfaces = Platform::DI::List<IFrameRateProvider>;

    // Numerator over denominator in double precision, truncated: 60000/1001 gives 59.
    std::int32_t GetMaxFrameRate() const override;
};

}  // namespace Kavu::Brask::Core::Utils::FrameRate
