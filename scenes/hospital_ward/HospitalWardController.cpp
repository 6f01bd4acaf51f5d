/*
 * Hands out the two characters' presenters by asking each character's own scope for them at the
 * time of the call.
 */
#include "scenes/hospital_ward/HospitalWardController.h"

#include "scenes/hospital_ward/persons/HospitalWardGirlScope.h"
#include "scenes/hospital_ward/persons/HospitalWardPlayerScope.h"
#include "scenes/hospital_ward/persons/IHospitalWardGirlPresenter.h"
#include "scenes/hospital_ward/persons/IHospitalWardPlayerPresenter.h"

namespace Kavu::Brask::HospitalWard {

std::shared_ptr<Persons::IHospitalWardGirlPresenter> HospitalWardController::GetGirlPresenter() {
    // The scope is used without a null check, so it must be set by content and the call must come
    // before OnDestroy.
    return girlScope->Resolve<Persons::IHospitalWardGirlPresenter>();
}

std::shared_ptr<Persons::IHospitalWardPlayerPresenter> HospitalWardController::GetPlayerPresenter() {
    return playerScope->Resolve<Persons::IHospitalWardPlayerPresenter>();
}

void HospitalWardController::OnDestroy() {
    girlScope.reset();
    playerScope.reset();
}

}  // namespace Kavu::Brask::HospitalWard
