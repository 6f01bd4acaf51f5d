#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::HospitalWard {

// Each switch completes once the camera has settled.
struct IHospitalWardCameraPresenter {
    virtual ~IHospitalWardCameraPresenter() = default;

    virtual Platform::Async::Task<> SetWindowCameraAsync() = 0;
    virtual Platform::Async::Task<> SetSurgeonInstrumentsCameraAsync() = 0;
};

}  // namespace Kavu::Brask::HospitalWard
