#pragma once

#include <memory>

#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_street/cameras/presenters/IHospitalStreetCameraPresenter.h"

namespace Kavu::Brask::HospitalStreet::Cameras::Presenters {

// Each switch is the gameplay camera switch of its kind, without a direction or a target.
class HospitalStreetCameraPresenter : public virtual IHospitalStreetCameraPresenter,
                                      public virtual Platform::Engine::Managed {
public:
    using CameraPresenter = Gameplay::Cameras::ICameraPresenter<Gameplay::Cameras::CameraKind>;
    using Inject = Platform::DI::Args<std::shared_ptr<CameraPresenter>>;
    using Interfaces = Platform::DI::List<IHospitalStreetCameraPresenter>;

    explicit HospitalStreetCameraPresenter(std::shared_ptr<CameraPresenter> cameraPresenter);

    Platform::Async::Task<> SetGiantAttacksGirlCameraAsync() override;
    // The switch's settling runs on unobserved: its failure is an unobserved-task line.
    void SetGiantTurnsToPlayerCamera() override;
    void SetFightCamera() override;
    void SetRunCamera() override;

private:
    std::shared_ptr<CameraPresenter> _cameraPresenter;
};

}  // namespace Kavu::Brask::HospitalStreet::Cameras::Presenters
