#pragma once

#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

class HitPlaceExtensions {
public:
    // The parameter of the body place, or the default one for no place; "Collision place not found" with the datum
    // "hitPlace" for a value that names no place.
    static Generated::Enums::Animators::Parameters::AnimatorParameter ToAnimatorParameter(
        HitPlace hitPlace, Generated::Enums::Animators::Parameters::AnimatorParameter defaultAnimatorParameter);
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
