#pragma once

namespace Kavu::Brask::Core::Animations {

// A threshold on a state's progress that fires at most once until it is reset.
template <class TAnimatorState>
struct IAnimationEvent {
    virtual ~IAnimationEvent() = default;

    virtual void TryFire(TAnimatorState animatorState, float percentSinceStart) = 0;
    virtual void Reset() = 0;
};

}  // namespace Kavu::Brask::Core::Animations
