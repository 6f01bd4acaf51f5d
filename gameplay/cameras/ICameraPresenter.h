#pragma once

#include <memory>

#include "persons/ICameraLookAtAndFollowTransform.h"
#include "platform/async/Task.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Cameras {

// Makes the preset of a kind the live camera, aimed at a target; each completes once the view has settled.
template <class TCameraKind>
struct ICameraPresenter {
    virtual ~ICameraPresenter() = default;

    virtual Platform::Async::Task<> SetCameraAsync(
        TCameraKind cameraKind, bool backwardDirection,
        std::shared_ptr<Platform::Engine::Transform> lookAtAndFollowTransform) = 0;
    virtual Platform::Async::Task<> SetCameraAsync(
        TCameraKind cameraKind, bool backwardDirection,
        std::shared_ptr<Items::Persons::ICameraLookAtAndFollowTransform> cameraLookAtAndFollowTransform) = 0;
    virtual Platform::Async::Task<> SetCameraAsync(TCameraKind cameraKind) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Cameras
