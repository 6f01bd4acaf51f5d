#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "gameplay/positioning/PositionableController.h"
#include "persons/ICameraLookAtAndFollowController.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// The object the gameplay cameras look at and follow: a person's or a trap's own target, moved by the
// positionable component of the same object.
class CameraLookAtAndFollowController : public Core::DI::Components::KavuComponent,
                                        public virtual ICameraLookAtAndFollowController {
public:
    using Interfaces = Platform::DI::List<ICameraLookAtAndFollowController>;

    Platform::Async::Task<bool> TryMoveAsync(Platform::Engine::Vector3 position,
                                             Platform::Engine::Quaternion rotation) override;
    // Empty before the component wakes.
    std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const override {
        return _cameraLookAtAndFollowTransform;
    }

    // Throws KavuException "Positionable controller not found" (data "Origin") when its object has none.
    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PositionableController> _moveController;
    std::shared_ptr<Platform::Engine::Transform> _cameraLookAtAndFollowTransform;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
