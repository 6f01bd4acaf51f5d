#pragma once

#include <functional>
#include <utility>

#include "animation/IAnimationEvent.h"

namespace Kavu::Brask::Core::Animations {

template <class TAnimatorState>
class AnimationEvent final : public IAnimationEvent<TAnimatorState> {
public:
    AnimationEvent(std::function<void(TAnimatorState)> action, float fireAfterPercent)
        : _action(std::move(action)), _fireAfterPercent(fireAfterPercent) {}

    // Marked only once the action has returned: an action that throws is tried again at the next call. A NaN
    // percent never passes.
    void TryFire(TAnimatorState animatorState, float percentSinceStart) override {
        if (_fired || !(percentSinceStart >= _fireAfterPercent)) {
            return;
        }
        if (_action) {
            _action(animatorState);
        }
        _fired = true;
    }

    void Reset() override { _fired = false; }

private:
    std::function<void(TAnimatorState)> _action;
    float _fireAfterPercent;
    bool _fired = false;
};

}  // namespace Kavu::Brask::Core::Animations
