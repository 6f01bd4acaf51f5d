#include "platform/cameras/Camera.h"

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Cameras {
namespace {

std::shared_ptr<Camera> FirstMain(const std::vector<std::shared_ptr<Engine::SceneObject>>& roots) {
    for (const auto& root : roots) {
        for (const auto& camera : root->FindComponentsUnder<Camera>()) {
            if (camera->isMain && camera->IsAlive() && camera->IsActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Camera> Camera::Main() {
    const auto& engine = Engine::HeadlessEngine::Current();
    for (const auto& scene : engine.Scenes()) {
        if (auto camera = FirstMain(scene->Roots())) {
            return camera;
        }
    }
    return FirstMain(engine.KeptRoots());
}

}  // namespace Kavu::Platform::Cameras
