#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::HospitalStreet::Cameras::Presenters {

// The street's preset views. Only the view of the giant attacking the girl is awaited, until it has settled; the
// others are switched in the call and left to settle.
struct IHospitalStreetCameraPresenter {
    virtual ~IHospitalStreetCameraPresenter() = default;

    virtual Platform::Async::Task<> SetGiantAttacksGirlCameraAsync() = 0;
    virtual void SetGiantTurnsToPlayerCamera() = 0;
    virtual void SetFightCamera() = 0;
    virtual void SetRunCamera() = 0;
};

}  // namespace Kavu::Brask::HospitalStreet::Cameras::Presenters
