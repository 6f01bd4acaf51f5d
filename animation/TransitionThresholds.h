#pragma once

#include <cstdint>

#include "animation/ITransitionThresholds.h"
#include "animation/StateVocabularies.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

// The base of the transition rows: a row supplies its constants, the base the range test.
template <class TAnimatorState>
class TransitionThresholds : public virtual ITransitionThresholds<TAnimatorState>,
                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ITransitionThresholds<TAnimatorState>>;

    // Strict on both sides: (0, 101) accepts every roll, (25, 51) the rolls 26 to 50.
    bool IsInRange(std::int32_t value) const override { return LowerThreshold() < value && value < UpperThreshold(); }

    virtual std::int32_t LowerThreshold() const = 0;
    virtual std::int32_t UpperThreshold() const = 0;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(TransitionThresholds)

}  // namespace Kavu::Brask::Core::Animations
