#include "gameplay/positioning/gaps/GapAwaiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "platform/async/Pooled.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"

namespace Kavu::Brask::Gameplay::Gaps {

namespace Async = Platform::Async;
using Platform::Engine::Time;

namespace {

// One test of the polling wait: the gap first (whatever it throws ends the wait), then the token, then the
// interval. A token cancelled before the test ends the wait normally.
bool TestGap(const IGapCalculator& calculator, const IGapInterval& gapInterval, const IHasDistance& target,
             const Async::CancellationToken& cancellationToken) {
    const float gap = calculator.GetGapTo(target);
    return cancellationToken.IsCancellationRequested() || gapInterval.IsMatch(gap);
}

// The predicate of the one wait a poll registers, so that a frame of waiting allocates nothing. It tests no more
// often than a DelayMilliseconds delay would resume: at every step of 5 ms or more, once per frame. It holds what
// it tests weakly: the suspended poll owns them.
class GapPoll {
public:
    GapPoll(const std::shared_ptr<const IGapCalculator>& calculator,
            const std::shared_ptr<const IGapInterval>& gapInterval, const std::shared_ptr<const IHasDistance>& target,
            Async::CancellationToken cancellationToken)
        : _calculator(calculator),
          _gapInterval(gapInterval),
          _target(target),
          _cancellationToken(std::move(cancellationToken)),
          _lastTestFrame(Time::Frame()),
          _framesPerTest(FramesPerDelay()) {}

    bool operator()() {
        if (Time::Frame() - _lastTestFrame < _framesPerTest) {
            return false;
        }
        _lastTestFrame = Time::Frame();
        const auto calculator = _calculator.lock();
        const auto gapInterval = _gapInterval.lock();
        const auto target = _target.lock();
        return !calculator || !gapInterval || !target ||
               TestGap(*calculator, *gapInterval, *target, _cancellationToken);
    }

private:
    static std::int64_t FramesPerDelay() {
        const auto stepUs = std::max<std::int64_t>(std::llround(static_cast<double>(Time::DeltaTime()) * 1e6), 1);
        const std::int64_t delayUs = GapAwaiter::DelayMilliseconds * 1000;
        return std::max<std::int64_t>((delayUs + stepUs - 1) / stepUs, 1);
    }

    std::weak_ptr<const IGapCalculator> _calculator;
    std::weak_ptr<const IGapInterval> _gapInterval;
    std::weak_ptr<const IHasDistance> _target;
    Async::CancellationToken _cancellationToken;
    std::int64_t _lastTestFrame;
    std::int64_t _framesPerTest;
};

}  // namespace

GapAwaiter::GapAwaiter(std::shared_ptr<IGapCalculatorImpl> gapCalculatorImpl)
    : _gapCalculatorImpl(std::move(gapCalculatorImpl)) {}

Async::Task<> GapAwaiter::AwaitGapAsync(float gap, std::shared_ptr<const IHasDistance> target) {
    return PollGapAsync(Async::MakePooled<LessThanGapInterval>(gap), std::move(target), {});
}

Async::Task<> GapAwaiter::AwaitGapAsync(std::shared_ptr<const IGapInterval> gapInterval,
                                        std::shared_ptr<const IHasDistance> target) {
    return PollGapAsync(std::move(gapInterval), std::move(target), {});
}

Async::Task<> GapAwaiter::AwaitGapAsync(std::shared_ptr<const IGapInterval> gapInterval,
                                        std::shared_ptr<const IHasDistance> target,
                                        Async::CancellationToken cancellationToken) {
    return PollGapAsync(std::move(gapInterval), std::move(target), std::move(cancellationToken));
}

bool GapAwaiter::IsGapMatch(const IGapInterval& gapInterval, const IHasDistance& target) const {
    return gapInterval.IsMatch(_gapCalculatorImpl->GetGapTo(target));
}

bool GapAwaiter::IsGapMatch(float gap, const IHasDistance& target) const {
    return IsGapMatch(LessThanGapInterval(gap), target);
}

Async::Task<> GapAwaiter::PollGapAsync(std::shared_ptr<const IGapInterval> gapInterval,
                                       std::shared_ptr<const IHasDistance> target,
                                       Async::CancellationToken cancellationToken) {
    if (TestGap(*_gapCalculatorImpl, *gapInterval, *target, cancellationToken)) {
        co_return;
    }
    // Cancelled while it waits, the wait and this task end cancelled.
    const auto wait =
        Async::WaitUntil(GapPoll(_gapCalculatorImpl, gapInterval, target, cancellationToken), cancellationToken);
    co_await wait;
}

}  // namespace Kavu::Brask::Gameplay::Gaps
