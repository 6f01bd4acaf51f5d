/*
 * Passes strike requests on to the lightning effect found on the component's own object. The
 * effect is held from wake to destruction, and outside that span a strike request throws.
 */
#include "scenes/hospital_street/thunder_and_lightning/controllers/ThunderAndLightningController.h"

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Controllers {

void ThunderAndLightningController::OnWake() {
    // A missing effect is not reported here; it shows at the first StartThunder, whose error names
    // the object.
    _lightningEffect = SceneObject().FindComponent<Platform::Engine::LightningEffect>();
}

void ThunderAndLightningController::OnDestroy() {
    _lightningEffect.reset();
}

void ThunderAndLightningController::StartThunder() {
    if (!_lightningEffect) {
        throw Platform::Engine::MissingReferenceError("The lightning effect of " + SceneObject().Name() +
                                                      " is not set");
    }
    _lightningEffect->Strike(true);
}

}  // namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Controllers
