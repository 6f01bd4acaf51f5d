#pragma once

#include <cstdint>
#include <memory>

#include "platform/cameras/CameraState.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Component.h"

namespace Kavu::Platform::Cameras {

// Sits on the main camera and, in the late phase of every frame from its wake on, picks the live virtual camera
// among all loaded ones. Every change of live camera after the first starts a blend of `blendSeconds` from the view at
// that moment (mid-blend included) to the new camera.
class CameraBrain : public Engine::Component {
public:
    // Set by content.
    float blendSeconds = 0.5f;

    void OnDestroy() override;

    // Empty before the first late phase and while no virtual camera is enabled.
    std::shared_ptr<VirtualCamera> LiveCamera() const;
    bool IsBlending() const { return _blending; }
    // The live camera's pose, interpolated over a running blend.
    CameraState LiveState() const;

private:
    friend class CameraBrains;

    void Choose();
    float BlendFraction() const;

    std::weak_ptr<VirtualCamera> _live;
    bool _blending = false;
    CameraState _blendFrom;
    std::int64_t _blendStartUs = 0;
    std::int64_t _blendUs = 0;
};

}  // namespace Kavu::Platform::Cameras
