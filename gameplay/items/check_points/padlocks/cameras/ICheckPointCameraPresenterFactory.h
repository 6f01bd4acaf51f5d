/*
 * Lets a caller get a camera presenter for its own check point and padlock transforms without
 * knowing the concrete class.
 */
#pragma once

#include <memory>
#include <vector>

#include "gameplay/items/check_points/padlocks/cameras/ICheckPointCameraPresenter.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras {

struct ICheckPointCameraPresenterFactory {
    virtual ~ICheckPointCameraPresenterFactory() = default;

    // A transform's place in padlockTransforms is the index later given to SetPadlockCameraAsync.
    virtual std::shared_ptr<ICheckPointCameraPresenter> Create(
        std::shared_ptr<Platform::Engine::Transform> checkPointTransform,
        std::vector<std::shared_ptr<Platform::Engine::Transform>> padlockTransforms) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras
