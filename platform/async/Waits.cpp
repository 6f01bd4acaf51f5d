#include "platform/async/Waits.h"

#include <algorithm>
#include <limits>

#include "platform/async/AsyncHost.h"
#include "platform/async/AsyncQueue.h"

namespace Kavu::Platform::Async {

namespace {

constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

// A delay is at most INT64_MAX microseconds, and its due time saturates instead of overflowing: so long a wait
// never comes due in practice, and it still ends cancelled or at the engine's shutdown.
std::int64_t DueUs(std::int64_t nowUs, std::int64_t ms) {
    // A negative delay waits like Delay(0): the next frame.
    const auto delayUs = ms <= 0 ? 0 : (ms > Never / 1000 ? Never : ms * 1000);
    return nowUs > Never - delayUs ? Never : nowUs + delayUs;
}

}  // namespace

Task<> Delay(std::int64_t ms, CancellationToken token) {
    auto& host = AsyncHost::Current();
    return host.AsyncQueue().AddDelay(DueUs(host.NowUs(), ms), host.Frame() + 1, token);
}

Task<> NextFrame(CancellationToken token) {
    return Delay(0, std::move(token));
}

Task<> Detail::AddPredicateWait(Ref<WaitState> wait, const CancellationToken& token) {
    auto& host = AsyncHost::Current();
    return host.AsyncQueue().AddPredicate(std::move(wait), host.Frame() + 1, token);
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) {
        // Nothing to test: due by time alone, in the next frame.
        auto& host = AsyncHost::Current();
        return host.AsyncQueue().AddDelay(0, host.Frame() + 1, token);
    }
    return Detail::AddPredicateWait(
        Detail::Ref<Detail::WaitState>::Adopt(new Detail::PredicateWaitState(std::move(predicate))), token);
}

}  // namespace Kavu::Platform::Async
