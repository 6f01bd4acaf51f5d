#pragma once

namespace Kavu::Brask::Core::Animations {

// Where a character is routed by a started state, or by the state of the set it is sent into.
template <class TAnimatorState>
struct IAnimatorRouter {
    virtual ~IAnimatorRouter() = default;

    virtual void SetCurrentState(TAnimatorState state) = 0;
};

}  // namespace Kavu::Brask::Core::Animations
