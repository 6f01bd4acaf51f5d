#pragma once

#include "platform/di/IInitializeEntry.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Core::Animations {

// A character's hub of state reports: the behaviours call the three operations, handlers and the awaiter
// subscribe to the events.
template <class TAnimatorState>
struct IAnimatorStateProvider : public virtual Platform::DI::IInitializeEntry {
    using Bases = Platform::DI::List<Platform::DI::IInitializeEntry>;

    virtual Platform::Engine::EventView<TAnimatorState> StateStarted() = 0;
    virtual Platform::Engine::EventView<TAnimatorState> StateFinished() = 0;
    virtual Platform::Engine::EventView<TAnimatorState> StateAnimationFinished() = 0;
    virtual void StartState(TAnimatorState state) = 0;
    virtual void FinishAnimation(TAnimatorState state) = 0;
    virtual void TryFirePreviousStateFinishedEvent() = 0;
    // The vocabulary's value 0 until the first start.
    virtual TAnimatorState CurrentState() const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
