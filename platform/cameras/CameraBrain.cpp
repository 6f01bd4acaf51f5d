/*
 * Picks the virtual camera to show and works out the view while one camera gives way to another.
 * Choose, called by CameraBrains in the late phase, sets the blend fields; LiveState and
 * BlendFraction only read them against the engine clock. The live camera is held weakly, so it may
 * vanish between two calls of Choose.
 */
#include "platform/cameras/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "platform/cameras/CameraBrains.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Cameras {
namespace {

namespace Eng = Kavu::Platform::Engine;

bool Shows(const VirtualCamera& camera) {
    return camera.IsAlive() && camera.IsActiveAndEnabled();
}

}  // namespace

void CameraBrain::OnDestroy() {
    _live.reset();
}

std::shared_ptr<VirtualCamera> CameraBrain::LiveCamera() const {
    auto live = _live.lock();
    // A destroyed camera can still be held by shared pointers elsewhere, so a successful lock is
    // not enough.
    if (live && live->IsDestroyed()) {
        return nullptr;
    }
    return live;
}

CameraState CameraBrain::LiveState() const {
    const auto live = LiveCamera();
    if (!live) {
        // When the camera blended to has vanished, the view falls back to the pose the blend began
        // from until Choose runs again.
        return _blending ? _blendFrom : CameraState{};
    }
    const auto target = live->State();
    if (!_blending) {
        return target;
    }
    const float t = BlendFraction();
    return {Eng::Vector3::Lerp(_blendFrom.position, target.position, t),
            Eng::Quaternion::Slerp(_blendFrom.orientation, target.orientation, t)};
}

float CameraBrain::BlendFraction() const {
    if (_blendUs <= 0) {
        return 1.0f;
    }
    // With a blend of 500000 and 125000 elapsed, the fraction is 0.25.
    const auto elapsed = Eng::HeadlessEngine::Current().NowUs() - _blendStartUs;
    return std::clamp(static_cast<float>(elapsed) / static_cast<float>(_blendUs), 0.0f, 1.0f);
}

void CameraBrain::Choose() {
    auto& engine = Eng::HeadlessEngine::Current();
    VirtualCamera* bestCamera = nullptr;
    engine.Extension<CameraBrains>().VirtualCameras().ForEach<VirtualCamera>([&bestCamera](VirtualCamera& camera) {
        if (!Shows(camera)) {
            return;
        }
        // Both comparisons are strict, so on a full tie the camera met first stays. At equal
        // priority, write number 4 beats 3.
        if (bestCamera == nullptr || camera.Priority() > bestCamera->Priority() ||
            (camera.Priority() == bestCamera->Priority() && camera.LastWrite() > bestCamera->LastWrite())) {
            bestCamera = &camera;
        }
    });
    const auto best =
        bestCamera != nullptr ? std::dynamic_pointer_cast<VirtualCamera>(bestCamera->shared_from_this()) : nullptr;
    const auto live = LiveCamera();
    if (!Eng::SameObject(best, live)) {
        const bool hadLive = live != nullptr || _blending;
        if (hadLive && best) {
            // Read before the blend fields and the live camera change, because LiveState is
            // computed from them.
            _blendFrom = LiveState();
            _blendStartUs = engine.NowUs();
            _blendUs = static_cast<std::int64_t>(std::llround(static_cast<double>(blendSeconds) * 1e6));
            _blending = _blendUs > 0;
            if (_blending) {
                engine.Record("camera", SceneObject().Path(), "BlendStarted",
                              {{"to", best->SceneObject().Path()}, {"seconds", Text::FormatFloat(blendSeconds)}});
            }
        } else if (!best) {
            _blending = false;
        }
        _live = best;
        engine.Record("camera", SceneObject().Path(), "Live", {{"camera", best ? best->SceneObject().Path() : ""}});
        return;
    }
    if (_blending && engine.NowUs() - _blendStartUs >= _blendUs) {
        _blending = false;
        engine.Record("camera", SceneObject().Path(), "BlendFinished",
                      {{"camera", live ? live->SceneObject().Path() : ""}});
    }
}

}  // namespace Kavu::Platform::Cameras
