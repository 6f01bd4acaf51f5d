/*
 * Maps a body place to the animator parameter that stands for it, leaving the caller to choose the
 * parameter for an undefined place.
 */
#include "persons/health/hits/HitPlaceExtensions.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

using Generated::Enums::Animators::Parameters::AnimatorParameter;

AnimatorParameter HitPlaceExtensions::ToAnimatorParameter(HitPlace hitPlace,
                                                          AnimatorParameter defaultAnimatorParameter) {
    // There is no default label, so a number cast to the enumeration without a matching name, such
    // as 15, passes the switch and reaches the throw.
    switch (hitPlace) {
        case HitPlace::Undefined:
            return defaultAnimatorParameter;
        case HitPlace::Head:
            return AnimatorParameter::HeadCollisionPlace;
        case HitPlace::Body:
            return AnimatorParameter::BodyCollisionPlace;
        case HitPlace::Legs:
            return AnimatorParameter::LegsCollisionPlace;
    }
    throw Core::Utils::Logs::KavuException("Collision place not found").SetData("hitPlace", hitPlace);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
