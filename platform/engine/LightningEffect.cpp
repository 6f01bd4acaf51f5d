/*
 * Turns a strike request into one event record under the object's path; the component itself keeps
 * no state between strikes.
 */
#include "platform/engine/LightningEffect.h"

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Engine {

void LightningEffect::Strike(bool intense) {
    HeadlessEngine::Current().Record("object", SceneObject().Path(), "LightningStrike",
                                     {{"intense", intense ? "True" : "False"}});
}

}  // namespace Kavu::Platform::Engine
