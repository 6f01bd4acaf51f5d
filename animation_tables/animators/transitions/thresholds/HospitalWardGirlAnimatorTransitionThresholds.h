#pragma once

#include <array>

#include "animation_tables/animators/transitions/thresholds/TransitionThresholdsRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds::HospitalWardGirl {

// The transition rows of the girl of the hospital ward scenes, in registration order; a row without thresholds accepts
// every roll.
inline constexpr auto HospitalWardGirlAnimatorTransitionThresholds = [] {
    using Row = TransitionThresholdsRow<Enums::Animators::States::HospitalWardGirlAnimatorState>;
    using enum Enums::Animators::States::HospitalWardGirlAnimatorState;
    using enum Enums::Animators::Parameters::AnimatorParameter;
    return std::array{
        Row{.name = "HospitalWardGirlAnimatorWardSetForwardWardSetSitDisbeliefTransitionThresholds",
            .sourceState = WardSet,
            .parameter = Forward,
            .destinationState = WardSetSitDisbelief},
    };
}();

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds::HospitalWardGirl
