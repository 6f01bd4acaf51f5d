#pragma once

namespace Kavu::Brask::HospitalWard::Persons {

struct IHospitalWardGirlPresenter {
    virtual ~IHospitalWardGirlPresenter() = default;

    // Removes her scene object.
    virtual void Hide() = 0;
    // Stops the line she is saying; her next line follows.
    virtual void Mute() = 0;
};

}  // namespace Kavu::Brask::HospitalWard::Persons
