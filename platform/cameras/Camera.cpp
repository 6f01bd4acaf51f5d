#include "platform/cameras/Camera.h"

#include "platform/engine/StaticSlot.h"

namespace Kavu::Platform::Cameras {
namespace {

Engine::StaticSlot<std::weak_ptr<Camera>>& MainSlot() {
    static Engine::StaticSlot<std::weak_ptr<Camera>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<Camera> Camera::Main() {
    auto camera = MainSlot().Value().lock();
    if (camera && camera->IsDestroyed()) {
        return nullptr;
    }
    return camera;
}

void Camera::OnWake() {
    if (main) {
        MainSlot().Set(std::dynamic_pointer_cast<Camera>(shared_from_this()));
    }
}

}  // namespace Kavu::Platform::Cameras
