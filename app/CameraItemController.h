#pragma once

#include <memory>

#include "app/CameraDirection.h"
#include "app/ICameraItemController.h"
#include "app/VirtualCameraExtensions.h"
#include "core/di/KavuComponent.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/di/List.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application {

// The base of each scene's camera items: takes the virtual camera of its own object when it wakes and starts it
// at priority 0.
template <class TCameraKind>
class CameraItemController : public Core::DI::Components::KavuComponent,
                             public virtual ICameraItemController<TCameraKind> {
public:
    using Interfaces = Platform::DI::List<ICameraItemController<TCameraKind>>;

    // Set by content.
    TCameraKind _cameraKind{};
    Application::CameraDirection _cameraDirection = Application::CameraDirection::Both;

    TCameraKind CameraKind() const override { return _cameraKind; }
    Application::CameraDirection CameraDirection() const override { return _cameraDirection; }
    std::shared_ptr<Platform::Cameras::VirtualCamera> Camera() const override { return _camera; }
    void Enable() override { VirtualCameraExtensions::Enable(_camera, true); }

    void OnWake() override {
        _camera = this->SceneObject().template FindComponent<Platform::Cameras::VirtualCamera>();
        if (_camera) {
            _camera->SetPriority(0);
        }
    }

    void OnDestroy() override { _camera.reset(); }

private:
    std::shared_ptr<Platform::Cameras::VirtualCamera> _camera;
};

}  // namespace Kavu::Brask::Application
