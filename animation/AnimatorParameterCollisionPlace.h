#pragma once

#include <string>

#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Core::Animations {

// An action asked for by parameter and the body place it concerns.
class AnimatorParameterCollisionPlace {
public:
    AnimatorParameterCollisionPlace(Generated::Enums::Animators::Parameters::AnimatorParameter parameter,
                                    Gameplay::Items::Persons::Hits::HitPlace hitPlace)
        : _parameter(parameter), _hitPlace(hitPlace) {}

    Generated::Enums::Animators::Parameters::AnimatorParameter Parameter() const { return _parameter; }
    Gameplay::Items::Persons::Hits::HitPlace HitPlace() const { return _hitPlace; }

    // "Die / Head"; slashes and blanks are trimmed from both ends.
    std::string ToString() const;

    friend bool operator==(const AnimatorParameterCollisionPlace&, const AnimatorParameterCollisionPlace&) = default;

private:
    Generated::Enums::Animators::Parameters::AnimatorParameter _parameter;
    Gameplay::Items::Persons::Hits::HitPlace _hitPlace;
};

}  // namespace Kavu::Brask::Core::Animations
