#pragma once

#include "gameplay/positioning/IHasDistance.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Gaps {

// Measures gaps from the owner: positive when the target lies ahead in the owner's direction of movement.
struct IGapCalculator {
    virtual ~IGapCalculator() = default;

    virtual float GetGapTo(const IHasDistance& target) const = 0;
    virtual float GetAbsGapTo(const IHasDistance& target) const = 0;
    // Whether a target at `targetDistance` lies more than `maxGap` behind the owner.
    virtual bool IsGapGreater(float maxGap, float targetDistance) const = 0;
};

// The registration under which a person's facade receives the calculator it forwards to.
struct IGapCalculatorImpl : public virtual IGapCalculator {
    using Bases = Platform::DI::List<IGapCalculator>;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
