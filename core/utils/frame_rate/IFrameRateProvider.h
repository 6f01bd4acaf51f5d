#pragma once

#include <cstdint>

namespace Kavu::Brask::Core::Utils::FrameRate {

struct IFrameRateProvider {
    virtual ~IFrameRateProvider() = default;

    // The display's refresh rate in whole frames per second.
    virtual std::int32_t GetMaxFrameRate() const = 0;
};

}  // namespace Kavu::Brask::Core::Utils::FrameRate
