/*
 * Holds a coroutine back in short delays for as long as the target is inside the awaiter's gap.
 */
#include "enemies/hobos/shared/KillGapPoll.h"

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared {

// The pointers are taken by value, so the coroutine keeps both objects alive across its waits.
Platform::Async::Task<> AwaitOutOfKillGapAsync(std::shared_ptr<Attack::Gaps::IAttackGapAwaiter> awaiter,
                                               std::shared_ptr<const IHasDistance> target,
                                               Platform::Async::CancellationToken scopeToken) {
    // Tested before the first delay: a target already outside the gap costs no wait.
    while (awaiter->IsGapMatch(*target)) {
        auto poll = Platform::Async::Delay(KillGapPollMilliseconds, scopeToken);
        co_await poll;
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared
