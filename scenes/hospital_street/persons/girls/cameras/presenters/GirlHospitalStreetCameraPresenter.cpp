/*
 * Points the street camera at the girl for two moments of the scene, both through one private
 * helper that is told only the view's kind.
 */
#include "scenes/hospital_street/persons/girls/cameras/presenters/GirlHospitalStreetCameraPresenter.h"

#include <utility>

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Cameras::Presenters {

using Gameplay::Cameras::CameraKind;

GirlHospitalStreetCameraPresenter::GirlHospitalStreetCameraPresenter(
    std::shared_ptr<CameraPresenter> cameraPresenter, std::shared_ptr<Target> cameraLookAtAndFollowController)
    : _cameraPresenter(std::move(cameraPresenter)),
      _cameraLookAtAndFollowController(std::move(cameraLookAtAndFollowController)) {}

void GirlHospitalStreetCameraPresenter::SetGiantAttacksGirlCamera() {
    SetCamera(CameraKind::GiantAttacksGirl);
}

void GirlHospitalStreetCameraPresenter::SetGiantTurnsToPlayerCamera() {
    SetCamera(CameraKind::GiantTurnsToPlayer);
}

void GirlHospitalStreetCameraPresenter::SetCamera(CameraKind cameraKind) {
    // Converts to the transform interface while sharing ownership with the member, so the target
    // is the same object.
    const std::shared_ptr<Gameplay::Items::Persons::ICameraLookAtAndFollowTransform> target =
        _cameraLookAtAndFollowController;
    // Dropping the task lets the setters be plain void calls; a caller gets no signal of when the
    // view has settled.
    _cameraPresenter->SetCameraAsync(cameraKind, false, target).Forget();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Cameras::Presenters
