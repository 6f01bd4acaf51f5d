#pragma once

#include <cstdint>

#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Core::Animations {

// One transition row of a character: from a source state, under a parameter, to a destination state for the
// rolls the row accepts.
template <class TAnimatorState>
struct ITransitionThresholds {
    virtual ~ITransitionThresholds() = default;

    virtual TAnimatorState SourceState() const = 0;
    virtual TAnimatorState DestinationState() const = 0;
    virtual Generated::Enums::Animators::Parameters::AnimatorParameter Parameter() const = 0;
    virtual bool IsInRange(std::int32_t value) const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
