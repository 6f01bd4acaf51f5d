#pragma once

#include <memory>

#include "platform/engine/Transform.h"

namespace Kavu::Brask::Application {

// Switches a scene's virtual cameras by kind.
template <class TCameraKind>
struct ICameraController {
    virtual ~ICameraController() = default;

    // Aims the item of that kind and direction at the target; the first such switch places it there at once.
    virtual void SetCamera(TCameraKind cameraKind, bool backwardDirection,
                           std::shared_ptr<Platform::Engine::Transform> lookAndFollowTransform) = 0;
    // The forward item of that kind, targets and position left as they are.
    virtual void SetCamera(TCameraKind cameraKind) = 0;
};

}  // namespace Kavu::Brask::Application
