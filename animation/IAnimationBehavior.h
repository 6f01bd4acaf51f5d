#pragma once

#include <memory>

namespace Kavu::Brask::Core::Animations {

// Where a behaviour reports a character's state starts and finishes; only named here.
template <class TAnimatorState>
struct IAnimatorStateProvider;

// A state behaviour of a character's vocabulary, as the state provider binds it.
template <class TAnimatorState>
struct IAnimationBehavior {
    virtual ~IAnimationBehavior() = default;

    virtual void SetStateProvider(std::shared_ptr<IAnimatorStateProvider<TAnimatorState>> stateProvider) = 0;
};

}  // namespace Kavu::Brask::Core::Animations
