#pragma once

#include <utility>

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters {

// The five stages of one attack, each set once by the constructor: the first hit has been delivered, the attack
// can be dodged (or its animation ended without a dodge moment), the animation has finished, it has started, and
// the rival's reaction to the first hit has finished.
class AttackTasks {
public:
    AttackTasks(Platform::Async::Task<> hit, Platform::Async::Task<> canBeDodged, Platform::Async::Task<> finished,
                Platform::Async::Task<> started, Platform::Async::Task<> hitReactFinished)
        : _hit(std::move(hit)),
          _canBeDodged(std::move(canBeDodged)),
          _finished(std::move(finished)),
          _started(std::move(started)),
          _hitReactFinished(std::move(hitReactFinished)) {}

    const Platform::Async::Task<>& Hit() const { return _hit; }
    const Platform::Async::Task<>& CanBeDodged() const { return _canBeDodged; }
    const Platform::Async::Task<>& Finished() const { return _finished; }
    const Platform::Async::Task<>& Started() const { return _started; }
    const Platform::Async::Task<>& HitReactFinished() const { return _hitReactFinished; }

private:
    Platform::Async::Task<> _hit;
    Platform::Async::Task<> _canBeDodged;
    Platform::Async::Task<> _finished;
    Platform::Async::Task<> _started;
    Platform::Async::Task<> _hitReactFinished;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters
