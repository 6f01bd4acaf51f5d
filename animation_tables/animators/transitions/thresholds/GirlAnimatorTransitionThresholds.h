/*
 * Holds the street girl's transitions as a compile-time table that TableTransitionThresholds
 * objects point into. Each row has a matching group with the same source, parameter and
 * destination in GirlAnimatorAnimationGroups, so the two tables are edited together.
 */
#pragma once

#include <array>

#include "animation_tables/animators/transitions/thresholds/TransitionThresholdsRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds::Girl {

// The transition rows of the girl of the hospital street, in registration order; a row without thresholds accepts every
// roll.
inline constexpr auto GirlAnimatorTransitionThresholds = [] {
    using Row = TransitionThresholdsRow<Enums::Animators::States::GirlAnimatorState>;
    using enum Enums::Animators::States::GirlAnimatorState;
    using enum Enums::Animators::Parameters::AnimatorParameter;
    // Fail appears twice, and the source state tells the rows apart: from StreetSet it leads to
    // StreetSetBlock, and from StreetSetBlock, the next Fail leads to StreetSetStumbleBack.
    return std::array{
        Row{.name = "GirlAnimatorFinalSetForwardFinalSetWalkToStopTransitionThresholds",
            .sourceState = FinalSet,
            .parameter = Forward,
            .destinationState = FinalSetWalkToStop},
        Row{.name = "GirlAnimatorStreetSetFailStreetSetBlockTransitionThresholds",
            .sourceState = StreetSet,
            .parameter = Fail,
            .destinationState = StreetSetBlock},
        Row{.name = "GirlAnimatorStreetSetBlockFailStreetSetStumbleBackTransitionThresholds",
            .sourceState = StreetSetBlock,
            .parameter = Fail,
            .destinationState = StreetSetStumbleBack},
    };
}();

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds::Girl
