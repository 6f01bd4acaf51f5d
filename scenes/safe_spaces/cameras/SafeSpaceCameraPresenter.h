/*
 * Turns the hub's four named camera switches into calls on the generic camera presenter, one fixed
 * `SafeSpaceCameraKind` for each. Flows such as `CutscenePresenter` can thus move the camera
 * without knowing the kinds. It keeps no state besides the presenter it forwards to.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/cameras/ICameraPresenter.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/safe_spaces/cameras/ISafeSpaceCameraPresenter.h"
#include "scenes/safe_spaces/cameras/SafeSpaceCameraKind.h"

namespace Kavu::Brask::SafeSpaces::Cameras {

class SafeSpaceCameraPresenter : public virtual ISafeSpaceCameraPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ISafeSpaceCameraPresenter>;
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::Cameras::ICameraPresenter<SafeSpaceCameraKind>>>;

    explicit SafeSpaceCameraPresenter(
        std::shared_ptr<Gameplay::Cameras::ICameraPresenter<SafeSpaceCameraKind>> cameraPresenter)
        : _cameraPresenter(std::move(cameraPresenter)) {}

    // Hands back the inner task itself, as the other switches do: awaiting it waits for the
    // camera, and a failure or cancellation of the switch reaches the caller unchanged.
    Platform::Async::Task<> SetStandardCameraAsync() override {
        return _cameraPresenter->SetCameraAsync(SafeSpaceCameraKind::Standard);
    }
    // For example, this passes `Can`, whose value is 20; `None` is not reachable through this
    // class.
    Platform::Async::Task<> SetCanCameraAsync() override {
        return _cameraPresenter->SetCameraAsync(SafeSpaceCameraKind::Can);
    }
    Platform::Async::Task<> SetUpgradesCameraAsync() override {
        return _cameraPresenter->SetCameraAsync(SafeSpaceCameraKind::Upgrades);
    }
    Platform::Async::Task<> SetTvSetCameraAsync() override {
        return _cameraPresenter->SetCameraAsync(SafeSpaceCameraKind::TvSet);
    }

private:
    std::shared_ptr<Gameplay::Cameras::ICameraPresenter<SafeSpaceCameraKind>> _cameraPresenter;
};

}  // namespace Kavu::Brask::SafeSpaces::Cameras
