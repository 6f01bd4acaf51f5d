#pragma once

namespace Kavu::Brask::Core::Animations {

// The state that started last and whose end has not been reported yet.
template <class TAnimatorState>
struct AnimatorPreviousState {
    TAnimatorState PreviousState;

    friend constexpr bool operator==(const AnimatorPreviousState&, const AnimatorPreviousState&) = default;
};

}  // namespace Kavu::Brask::Core::Animations
