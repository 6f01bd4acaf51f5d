#pragma once

#include <memory>

#include "gameplay/cameras/CameraKind.h"
#include "persons/ICameraLookAtAndFollowTransform.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Cameras {

// The cameras aimed at the player at the start of an episode, and a kind aimed at any target (the traps' cameras).
struct IGameplayCameraPresenter {
    virtual ~IGameplayCameraPresenter() = default;

    virtual Platform::Async::Task<> SetRunCameraAsync() = 0;
    virtual void SetRunDistantCamera() = 0;
    virtual Platform::Async::Task<> SetIntroCameraAsync() = 0;
    virtual Platform::Async::Task<> SetCameraAsync(
        CameraKind cameraKind,
        std::shared_ptr<Items::Persons::ICameraLookAtAndFollowTransform> cameraLookAndFollow) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Cameras
