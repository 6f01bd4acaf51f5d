#pragma once

#include "gameplay/cameras/CameraKind.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Cameras {

// A trap's own camera: a gameplay preset aimed at the trap.
struct ITrapCameraPresenter {
    virtual ~ITrapCameraPresenter() = default;

    // Completes once the camera has settled.
    virtual Platform::Async::Task<> SetCameraAsync(Gameplay::Cameras::CameraKind cameraKind) = 0;
};

// The registration under which a trap scope's camera presenter is handed to its items.
struct ITrapCameraPresenterImpl : public virtual ITrapCameraPresenter {
    using Bases = Platform::DI::List<ITrapCameraPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Cameras
