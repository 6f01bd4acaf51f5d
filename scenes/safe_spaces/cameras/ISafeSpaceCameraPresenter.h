#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::SafeSpaces::Cameras {

// The hub's camera presets; each switch completes once the camera has settled.
struct ISafeSpaceCameraPresenter {
    virtual ~ISafeSpaceCameraPresenter() = default;

    virtual Platform::Async::Task<> SetStandardCameraAsync() = 0;
    virtual Platform::Async::Task<> SetCanCameraAsync() = 0;
    virtual Platform::Async::Task<> SetUpgradesCameraAsync() = 0;
    virtual Platform::Async::Task<> SetTvSetCameraAsync() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Cameras
