/*
 * Creates check point camera presenters that all drive one injected camera presenter. The caller
 * supplies what differs between check points, the transforms, and gets back a presenter typed by
 * its interface. Since the camera presenter is shared, calls made through two of the results reach
 * the same object.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "gameplay/items/check_points/padlocks/cameras/CheckPointCameraPresenter.h"
#include "gameplay/items/check_points/padlocks/cameras/ICheckPointCameraPresenterFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras {

// Makes presenters over the scene's camera presenter.
class CheckPointCameraPresenterFactory : public virtual ICheckPointCameraPresenterFactory,
                                         public virtual Platform::Engine::Managed {
public:
    using CameraPresenter = Gameplay::Cameras::ICameraPresenter<Gameplay::Cameras::CameraKind>;
    using Inject = Platform::DI::Args<std::shared_ptr<CameraPresenter>>;
    using Interfaces = Platform::DI::List<ICheckPointCameraPresenterFactory>;

    explicit CheckPointCameraPresenterFactory(std::shared_ptr<CameraPresenter> cameraPresenter)
        : _cameraPresenter(std::move(cameraPresenter)) {}

    std::shared_ptr<ICheckPointCameraPresenter> Create(
        std::shared_ptr<Platform::Engine::Transform> checkPointTransform,
        std::vector<std::shared_ptr<Platform::Engine::Transform>> padlockTransforms) override {
        // _cameraPresenter is copied, not moved, so the factory still holds it for the next
        // Create. The transforms can be moved because they are this call's own parameters, and
        // their order is kept.
        return std::make_shared<CheckPointCameraPresenter>(_cameraPresenter, std::move(checkPointTransform),
                                                           std::move(padlockTransforms));
    }

private:
    std::shared_ptr<CameraPresenter> _cameraPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Cameras
