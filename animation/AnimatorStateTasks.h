/*
 * Bundles a state with the tasks for its start and its finish, all supplied by the creator.
 * Nothing here starts, completes or cancels them; the getters only hand them out.
 */
#pragma once

#include <utility>

#include "animation/IAnimatorStateTasks.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

// The record of one animation command; a new one for every command.
template <class TAnimatorState>
class AnimatorStateTasks final : public virtual IAnimatorStateTasks<TAnimatorState>,
                                 public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAnimatorStateTasks<TAnimatorState>>;

    AnimatorStateTasks(TAnimatorState state, Platform::Async::Task<> started, Platform::Async::Task<> finished)
        : _state(state), _started(std::move(started)), _finished(std::move(finished)) {}

    TAnimatorState State() const override { return _state; }
    // Returned by value, so the record keeps its own task and can be asked again.
    Platform::Async::Task<> Started() const override { return _started; }
    Platform::Async::Task<> Finished() const override { return _finished; }

private:
    // Set in the constructor and not written afterwards, so the state and its tasks stay matched.
    TAnimatorState _state;
    Platform::Async::Task<> _started;
    Platform::Async::Task<> _finished;
};

}  // namespace Kavu::Brask::Core::Animations
