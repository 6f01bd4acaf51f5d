#pragma once

#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations {

// The two awaitable stages of one animation command: its state has started, its animation has finished.
template <class TAnimatorState = void>
struct IAnimatorStateTasks;

template <>
struct IAnimatorStateTasks<void> {
    virtual ~IAnimatorStateTasks() = default;

    virtual Platform::Async::Task<> Started() const = 0;
    virtual Platform::Async::Task<> Finished() const = 0;
};

template <class TAnimatorState>
struct IAnimatorStateTasks : public virtual IAnimatorStateTasks<> {
    using Bases = Platform::DI::List<IAnimatorStateTasks<>>;

    virtual TAnimatorState State() const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
