#pragma once

#include <memory>

#include "gameplay/positioning/IHasDistance.h"
#include "gameplay/positioning/gaps/IGapInterval.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Gaps {

// Waits until the gap from the owner to a target enters an interval.
struct IGapAwaiter {
    virtual ~IGapAwaiter() = default;

    // Until the target is at most `gap` ahead.
    virtual Platform::Async::Task<> AwaitGapAsync(float gap, std::shared_ptr<const IHasDistance> target) = 0;
    virtual Platform::Async::Task<> AwaitGapAsync(std::shared_ptr<const IGapInterval> gapInterval,
                                                  std::shared_ptr<const IHasDistance> target) = 0;
    // A token cancelled before the call ends the wait normally after one test; one cancelled during the wait
    // ends it cancelled.
    virtual Platform::Async::Task<> AwaitGapAsync(std::shared_ptr<const IGapInterval> gapInterval,
                                                  std::shared_ptr<const IHasDistance> target,
                                                  Platform::Async::CancellationToken cancellationToken) = 0;
    virtual bool IsGapMatch(const IGapInterval& gapInterval, const IHasDistance& target) const = 0;
    virtual bool IsGapMatch(float gap, const IHasDistance& target) const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
