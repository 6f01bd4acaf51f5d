#pragma once

#include <memory>

namespace Kavu::Brask::HospitalWard::Persons {
struct IHospitalWardGirlPresenter;
struct IHospitalWardPlayerPresenter;
}  // namespace Kavu::Brask::HospitalWard::Persons

namespace Kavu::Brask::HospitalWard {

// The ward's two characters, each resolved from its own scope.
struct IHospitalWardController {
    virtual ~IHospitalWardController() = default;

    virtual std::shared_ptr<Persons::IHospitalWardGirlPresenter> GetGirlPresenter() = 0;
    virtual std::shared_ptr<Persons::IHospitalWardPlayerPresenter> GetPlayerPresenter() = 0;
};

}  // namespace Kavu::Brask::HospitalWard
