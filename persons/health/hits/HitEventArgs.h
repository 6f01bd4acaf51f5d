#pragma once

#include <utility>

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// A blow that was applied: the task of the defender's reaction, complete when its hit-react or die animation is.
class HitEventArgs {
public:
    explicit HitEventArgs(Platform::Async::Task<> hitReactAnimationFinished)
        : _hitReactAnimationFinished(std::move(hitReactAnimationFinished)) {}

    const Platform::Async::Task<>& HitReactAnimationFinished() const { return _hitReactAnimationFinished; }

private:
    Platform::Async::Task<> _hitReactAnimationFinished;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
