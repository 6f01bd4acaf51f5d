#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/positioning/IHasDistance.h"
#include "persons/attack/gaps/IAttackGapAwaiter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared {

// A hobo too close for its finishing attack waits, testing every 10 ms, until the target has left that attack's
// gap. The poll has no way out while the hobo stays inside; it ends with the hobo's scope.
inline constexpr std::int64_t KillGapPollMilliseconds = 10;

Platform::Async::Task<> AwaitOutOfKillGapAsync(std::shared_ptr<Attack::Gaps::IAttackGapAwaiter> awaiter,
                                               std::shared_ptr<const IHasDistance> target,
                                               Platform::Async::CancellationToken scopeToken);

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared
