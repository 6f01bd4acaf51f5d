/*
 * Turns each of the street's named views into one call on the gameplay camera presenter with a
 * fixed camera kind.
 */
#include "scenes/hospital_street/cameras/presenters/HospitalStreetCameraPresenter.h"

#include <utility>

namespace Kavu::Brask::HospitalStreet::Cameras::Presenters {

using Gameplay::Cameras::CameraKind;

HospitalStreetCameraPresenter::HospitalStreetCameraPresenter(std::shared_ptr<CameraPresenter> cameraPresenter)
    : _cameraPresenter(std::move(cameraPresenter)) {}

Platform::Async::Task<> HospitalStreetCameraPresenter::SetGiantAttacksGirlCameraAsync() {
    // The task is handed back, so a caller that awaits it also receives its failure.
    return _cameraPresenter->SetCameraAsync(CameraKind::GiantAttacksGirl);
}

void HospitalStreetCameraPresenter::SetGiantTurnsToPlayerCamera() {
    // Forget drops the task: a Fight switch called right after this one does not wait for it.
    _cameraPresenter->SetCameraAsync(CameraKind::GiantTurnsToPlayer).Forget();
}

void HospitalStreetCameraPresenter::SetFightCamera() {
    _cameraPresenter->SetCameraAsync(CameraKind::Fight).Forget();
}

void HospitalStreetCameraPresenter::SetRunCamera() {
    _cameraPresenter->SetCameraAsync(CameraKind::Run).Forget();
}

}  // namespace Kavu::Brask::HospitalStreet::Cameras::Presenters
