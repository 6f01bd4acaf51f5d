#pragma once

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Cameras::Presenters {

// The street's two views aimed at the girl; each switches in the call and leaves the view to settle.
struct IGirlHospitalStreetCameraPresenter {
    virtual ~IGirlHospitalStreetCameraPresenter() = default;

    virtual void SetGiantAttacksGirlCamera() = 0;
    virtual void SetGiantTurnsToPlayerCamera() = 0;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Cameras::Presenters
