#include "core/utils/frame_rate/FrameRateProvider.h"

#include "platform/engine/Display.h"

namespace Kavu::Brask::Core::Utils::FrameRate {

std::int32_t FrameRateProvider::GetMaxFrameRate() const {
    const auto rate = Platform::Engine::Display::RefreshRate();
    // A display reporting a zero denominator has no usable rate; dividing would give infinity, whose conversion
    // to an integer is undefined.
    if (rate.denominator == 0) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<double>(rate.numerator) / static_cast<double>(rate.denominator));
}

}  // namespace Kavu::Brask::Core::Utils::FrameRate
