#pragma once

#include <array>

#include "animation_tables/animators/transitions/groups/AnimationGroupRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Groups::HospitalWardPlayer {

// The animation groups of the player of the hospital ward scenes, in registration order: one per source state and
// parameter of the rows, the destinations by ascending lower threshold of their rows.
inline constexpr auto HospitalWardPlayerAnimatorAnimationGroups = [] {
    using Group = AnimationGroupRow<Enums::Animators::States::HospitalWardPlayerAnimatorState>;
    using enum Enums::Animators::States::HospitalWardPlayerAnimatorState;
    using enum Enums::Animators::Parameters::AnimatorParameter;
    return std::array{
        Group{.name = "HospitalWardPlayerAnimatorHospitalWardSetForwardAnimationGroup",
              .sourceState = HospitalWardSet,
              .parameter = Forward,
              .destinationStates = {HospitalWardSetLayToSit}},
    };
}();

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Groups::HospitalWardPlayer
