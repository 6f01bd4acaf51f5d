/*
 * Plays one of two particle effects set by content, chosen by the caller's flag.
 */
#include "persons/health/hits/HitImpactEffectController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

void HitImpactEffectController::Show(bool bloody) {
    // Neither effect stands in for the other: a missing bloody one throws even when the plain one
    // is set.
    const auto& effect = bloody ? _bloodyHit : _hit;
    if (!effect) {
        throw Core::Utils::Logs::KavuException("Hit effect is not set")
            .SetData("Origin", SceneObject().Name())
            .SetData("bloody", bloody ? "True" : "False");
    }
    effect->Play();
}

void HitImpactEffectController::OnDestroy() {
    _hit.reset();
    _bloodyHit.reset();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
