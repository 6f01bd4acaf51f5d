/*
 * Picks the impact effect controller of the struck body place and passes the bloody flag on to it,
 * which then chooses the particles.
 */
#include "persons/health/hits/PersonHitEffectController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

void PersonHitEffectController::Show(HitPlace hitPlace, bool bloody) {
    std::shared_ptr<HitImpactEffectController> effect;
    switch (hitPlace) {
        case HitPlace::Legs:
            effect = _legs;
            break;
        case HitPlace::Body:
            effect = _body;
            break;
        case HitPlace::Head:
            effect = _head;
            break;
        // HitPlace::Undefined ends here too, so callers must filter it out first, as HittableImpl
        // does.
        default:
            throw Core::Utils::Logs::KavuException("Hit place is not supported.");
    }
    // A place left unset by content fails here with the place's name, before the pointer is used.
    if (!effect) {
        throw Core::Utils::Logs::KavuException("Hit effect is not set")
            .SetData("Origin", SceneObject().Name())
            .SetData("hitPlace", hitPlace);
    }
    effect->Show(bloody);
}

void PersonHitEffectController::OnDestroy() {
    _head.reset();
    _legs.reset();
    _body.reset();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
