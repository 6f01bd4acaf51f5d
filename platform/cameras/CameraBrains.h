#pragma once

#include <cstdint>

#include "platform/engine/PlatformLayers.h"

namespace Kavu::Platform::Engine {
class ComponentList;
}

namespace Kavu::Platform::Cameras {

// The late-phase camera step: every woken camera brain, in pre-order, chooses its live virtual camera and blends.
// Runs before audio in the late phase. Also numbers the writes of virtual-camera priorities and enabled flags,
// which break ties between cameras of equal priority.
class CameraBrains : public Engine::PlatformLayer {
public:
    CameraBrains();

    void RunPhase() override;

    // The virtual cameras, in pre-order.
    Engine::ComponentList& VirtualCameras() { return *_cameras; }
    std::uint64_t NextWrite() { return ++_lastWrite; }

private:
    Engine::ComponentList* _brains;
    Engine::ComponentList* _cameras;
    std::uint64_t _lastWrite = 0;
};

}  // namespace Kavu::Platform::Cameras
