#pragma once

#include <memory>
#include <vector>

#include "animation/IAnimationBehavior.h"

namespace Kavu::Brask::Core::Animations {

// The wrapper as the state provider sees it: the behaviours to bind and the reports that complete commands.
template <class TAnimatorState>
struct IKavuAnimatorStates {
    virtual ~IKavuAnimatorStates() = default;

    virtual std::vector<std::shared_ptr<IAnimationBehavior<TAnimatorState>>> GetBehaviours() const = 0;
    virtual void NotifyStateStarted(TAnimatorState state) = 0;
    virtual void NotifyAnimationFinished(TAnimatorState state) = 0;
};

}  // namespace Kavu::Brask::Core::Animations
