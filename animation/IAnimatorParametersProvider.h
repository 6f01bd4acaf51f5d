#pragma once

#include <span>

#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Core::Animations {

template <class TAnimatorState>
struct IAnimatorParametersProvider {
    virtual ~IAnimatorParametersProvider() = default;

    // The parameters of the rows that lead into the state, one per row in row order; the list lives as long as the
    // provider.
    virtual bool TryGetByDestinationState(
        TAnimatorState destinationState,
        std::span<const Generated::Enums::Animators::Parameters::AnimatorParameter>& parameters) const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
