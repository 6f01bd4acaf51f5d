#pragma once

#include <cstdint>

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras {

// The cameras that visit a check point and its padlocks; each completes once the camera has settled.
struct ICheckPointCameraPresenter {
    virtual ~ICheckPointCameraPresenter() = default;

    virtual Platform::Async::Task<> SetPadlockCameraAsync(std::int32_t padlockIndex) = 0;
    virtual Platform::Async::Task<> SetCheckPointCameraAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras
