/*
 * Lets scene code switch between two views of the girl without naming the camera kinds or her
 * target. Both setters run through SetCamera, which passes the same target each time and returns
 * without waiting for the view to settle.
 */
#pragma once

#include <memory>

#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "persons/ICameraLookAtAndFollowController.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_street/persons/girls/cameras/presenters/IGirlHospitalStreetCameraPresenter.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Cameras::Presenters {

// Both views look at and follow the girl's camera target, facing forward; a failed settling is an unobserved-task
// line.
class GirlHospitalStreetCameraPresenter final : public virtual IGirlHospitalStreetCameraPresenter,
                                                public virtual Platform::Engine::Managed {
public:
    using CameraPresenter = Gameplay::Cameras::ICameraPresenter<Gameplay::Cameras::CameraKind>;
    using Target = Gameplay::Items::Persons::ICameraLookAtAndFollowController;
    using Inject = Platform::DI::Args<std::shared_ptr<CameraPresenter>, std::shared_ptr<Target>>;
    using Interfaces = Platform::DI::List<IGirlHospitalStreetCameraPresenter>;

    // Parameters follow the order of Inject; both parts are kept for the presenter's life.
    GirlHospitalStreetCameraPresenter(std::shared_ptr<CameraPresenter> cameraPresenter,
                                      std::shared_ptr<Target> cameraLookAtAndFollowController);

    void SetGiantAttacksGirlCamera() override;
    void SetGiantTurnsToPlayerCamera() override;

private:
    // The one place where the target and the settling are handled, so a new view needs just a kind
    // and a one-line setter.
    void SetCamera(Gameplay::Cameras::CameraKind cameraKind);

    std::shared_ptr<CameraPresenter> _cameraPresenter;
    // Held by the controller interface; SetCamera converts it to the transform the camera takes.
    std::shared_ptr<Target> _cameraLookAtAndFollowController;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Cameras::Presenters
