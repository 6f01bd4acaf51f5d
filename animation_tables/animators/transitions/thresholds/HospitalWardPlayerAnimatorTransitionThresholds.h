#pragma once

#include <array>

#include "animation_tables/animators/transitions/thresholds/TransitionThresholdsRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds::HospitalWardPlayer {

// The transition rows of the player of the hospital ward scenes, in registration order; a row without thresholds
// accepts every roll.
inline constexpr auto HospitalWardPlayerAnimatorTransitionThresholds = [] {
    using Row = TransitionThresholdsRow<Enums::Animators::States::HospitalWardPlayerAnimatorState>;
    using enum Enums::Animators::States::HospitalWardPlayerAnimatorState;
    using enum Enums::Animators::Parameters::AnimatorParameter;
    return std::array{
        Row{.name = "HospitalWardPlayerAnimatorHospitalWardSetForwardHospitalWardSetLayToSitTransitionThresholds",
            .sourceState = HospitalWardSet,
            .parameter = Forward,
            .destinationState = HospitalWardSetLayToSit},
    };
}();

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds::HospitalWardPlayer
