#pragma once

#include <memory>

#include "gameplay/items/handling/ItemAwaiterResult.h"
#include "gameplay/positioning/gaps/IGapInterval.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

// Races the gap waits of a step's candidates: the first whose gap enters its interval wins.
struct IItemAwaiterProvider {
    virtual ~IItemAwaiterProvider() = default;

    // The candidate's wait starts at once.
    virtual void Add(std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem> item,
                     std::shared_ptr<const Gaps::IGapInterval> gapToAwait) = 0;
    // Throws at the call when no candidate was added.
    virtual Platform::Async::Task<ItemAwaiterResult> AwaitItemAsync() = 0;
};

struct IItemAwaiterProviderFactory {
    virtual ~IItemAwaiterProviderFactory() = default;

    // A race over the step's source: the winner cancels it, which ends the other waits.
    virtual std::shared_ptr<IItemAwaiterProvider> Create(
        Platform::Async::CancellationSource cancellationTokenSource) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
