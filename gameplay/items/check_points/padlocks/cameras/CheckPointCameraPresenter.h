#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "gameplay/items/check_points/padlocks/cameras/ICheckPointCameraPresenter.h"
#include "platform/async/Task.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras {

class CheckPointCameraPresenter : public virtual ICheckPointCameraPresenter, public virtual Platform::Engine::Managed {
public:
    CheckPointCameraPresenter(
        std::shared_ptr<Gameplay::Cameras::ICameraPresenter<Gameplay::Cameras::CameraKind>> cameraPresenter,
        std::shared_ptr<Platform::Engine::Transform> checkPointTransform,
        std::vector<std::shared_ptr<Platform::Engine::Transform>> padlockTransforms);

    // The second padlock has a preset of its own; every other padlock shares the first one's. Throws
    // KavuException "Invalid padlock index" (data "Padlock index", "Padlock transforms count") at the call.
    Platform::Async::Task<> SetPadlockCameraAsync(std::int32_t padlockIndex) override;
    Platform::Async::Task<> SetCheckPointCameraAsync() override;

private:
    std::shared_ptr<Gameplay::Cameras::ICameraPresenter<Gameplay::Cameras::CameraKind>> _cameraPresenter;
    std::shared_ptr<Platform::Engine::Transform> _checkPointTransform;
    std::vector<std::shared_ptr<Platform::Engine::Transform>> _padlockTransforms;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras
