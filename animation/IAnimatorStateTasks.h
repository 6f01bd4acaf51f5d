#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Core::Animations {

// The two signals of one animation command. IAnimatorStateTasks<> is the record without its state.
template <class TAnimatorState = void>
struct IAnimatorStateTasks;

template <>
struct IAnimatorStateTasks<void> {
    virtual ~IAnimatorStateTasks() = default;

    // The animator has entered the state.
    virtual Platform::Async::Task<> Started() const = 0;
    // Its animation reached 80 %, or the state was left.
    virtual Platform::Async::Task<> Finished() const = 0;
};

}  // namespace Kavu::Brask::Core::Animations
