#pragma once

#include <memory>
#include <utility>

#include "gameplay/positioning/IHasDistance.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds {

// Until the target is at most `gap` ahead, or cancelled with the player's scope: a reaction's wait that is still
// polling when its scope goes must not go on and drive the scope's services after their disposal.
inline Platform::Async::Task<> AwaitGapInScopeAsync(Gaps::IGapAwaiter& gapAwaiter, float gap,
                                                    std::shared_ptr<const IHasDistance> target,
                                                    Platform::Async::CancellationToken scopeCancellation) {
    return gapAwaiter.AwaitGapAsync(std::make_shared<Gaps::LessThanGapInterval>(gap), std::move(target),
                                    std::move(scopeCancellation));
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds
