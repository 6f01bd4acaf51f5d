#pragma once

#include "platform/engine/PlatformLayers.h"

namespace Kavu::Platform::Engine {
class ComponentList;
}

namespace Kavu::Platform::Animation {

// The engine's animation phase: every woken, enabled animator of an active object steps once, in pre-order of the
// objects, over the engine's component index. An animator that wakes during the pass steps from the next frame on.
class AnimationLayer : public Engine::PlatformLayer {
public:
    AnimationLayer();

    // The current engine's layer.
    static AnimationLayer& Current();

    void RunPhase() override;

private:
    Engine::ComponentList* _animators;
};

}  // namespace Kavu::Platform::Animation
