#pragma once

#include <cstdint>
#include <string_view>

#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds {

// One transition row of a character as data: from a source state, under a parameter, to a destination for the
// rolls strictly between the two thresholds. The name is the row's class name in the game's naming rule, kept so
// that a row reads the same in a trace as in the table. A pair's only row keeps the default thresholds, which
// accept every roll from 1 to 100.
template <class TAnimatorState>
struct TransitionThresholdsRow {
    std::string_view name;
    TAnimatorState sourceState;
    Enums::Animators::Parameters::AnimatorParameter parameter;
    TAnimatorState destinationState;
    std::int32_t lowerThreshold = 0;
    std::int32_t upperThreshold = 101;
};

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds
