/*
 * Stores the flag, then records the write as LightOn or LightOff, even when the value is
 * unchanged.
 */
#include "platform/engine/Light.h"

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Engine {

void Light::SetEnabled(bool enabled) {
    _enabled = enabled;
    HeadlessEngine::Current().Record("object", SceneObject().Path(), enabled ? "LightOn" : "LightOff");
}

}  // namespace Kavu::Platform::Engine
