#pragma once

namespace Kavu::Brask::Core::Animations {

// Whether a character's animator is in one state of its vocabulary now.
template <class TAnimatorState>
struct IHasAnimatorState {
    virtual ~IHasAnimatorState() = default;

    virtual bool IsInState(TAnimatorState state) const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
