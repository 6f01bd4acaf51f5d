#pragma once

#include <array>

#include "animation_tables/animators/transitions/groups/AnimationGroupRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Groups::HospitalWardGirl {

// The animation groups of the girl of the hospital ward scenes, in registration order: one per source state and
// parameter of the rows, the destinations by ascending lower threshold of their rows.
inline constexpr auto HospitalWardGirlAnimatorAnimationGroups = [] {
    using Group = AnimationGroupRow<Enums::Animators::States::HospitalWardGirlAnimatorState>;
    using enum Enums::Animators::States::HospitalWardGirlAnimatorState;
    using enum Enums::Animators::Parameters::AnimatorParameter;
    return std::array{
        Group{.name = "HospitalWardGirlAnimatorWardSetForwardAnimationGroup",
              .sourceState = WardSet,
              .parameter = Forward,
              .destinationStates = {WardSetSitDisbelief}},
    };
}();

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Groups::HospitalWardGirl
