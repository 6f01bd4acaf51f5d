/*
 * Fetches the lists of brains and virtual cameras once and lets the brains choose in each late
 * phase. A brain that has not woken or is destroyed is passed over, so its last choice stands.
 */
#include "platform/cameras/CameraBrains.h"

#include "platform/cameras/Camera.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Cameras {

CameraBrains::CameraBrains() {
    auto& index = Engine::HeadlessEngine::Current().ComponentIndex();
    _brains = &index.Of<CameraBrain>();
    _cameras = &index.Of<VirtualCamera>();
    index.Of<Camera>();
}

void CameraBrains::RunPhase() {
    _brains->ForEach<CameraBrain>([](CameraBrain& brain) {
        if (brain.IsWoken() && !brain.IsDestroyed()) {
            brain.Choose();
        }
    });
}

}  // namespace Kavu::Platform::Cameras
