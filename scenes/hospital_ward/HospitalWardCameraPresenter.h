/*
 * Turns two named switches into calls on the generic camera presenter, each with a fixed preset.
 * Callers therefore name neither HospitalWardCameraKind nor the generic presenter, which does the
 * switching.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/cameras/ICameraPresenter.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_ward/HospitalWardCameraKind.h"
#include "scenes/hospital_ward/IHospitalWardCameraPresenter.h"

namespace Kavu::Brask::HospitalWard {

class HospitalWardCameraPresenter : public virtual IHospitalWardCameraPresenter,
                                    public virtual Platform::Engine::Managed {
public:
    using CameraPresenter = Gameplay::Cameras::ICameraPresenter<HospitalWardCameraKind>;
    using Interfaces = Platform::DI::List<IHospitalWardCameraPresenter>;
    using Inject = Platform::DI::Args<std::shared_ptr<CameraPresenter>>;

    explicit HospitalWardCameraPresenter(std::shared_ptr<CameraPresenter> cameraPresenter)
        : _cameraPresenter(std::move(cameraPresenter)) {}

    Platform::Async::Task<> SetWindowCameraAsync() override {
        // The inner task is handed back as it is, so awaiting it covers the whole switch and a
        // failure in it reaches the caller.
        return _cameraPresenter->SetCameraAsync(HospitalWardCameraKind::Window);
    }
    Platform::Async::Task<> SetSurgeonInstrumentsCameraAsync() override {
        return _cameraPresenter->SetCameraAsync(HospitalWardCameraKind::SurgeryInstruments);
    }

private:
    // Shared with the container's other users; this class keeps no camera state of its own.
    std::shared_ptr<CameraPresenter> _cameraPresenter;
};

}  // namespace Kavu::Brask::HospitalWard
