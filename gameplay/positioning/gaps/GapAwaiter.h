/*
 * Lets a caller await or test once whether the gap to a target lies in an interval. The
 * AwaitGapAsync overloads all lead to PollGapAsync, which tests at once and otherwise suspends on
 * a single wait that repeats the test. A plain number is wrapped in a LessThanGapInterval.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/positioning/gaps/IGapCalculator.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Gaps {

// Polls the owner's gap to a target every DelayMilliseconds of game time until it enters an interval. The first
// test runs inside the call; the wait never times out.
class GapAwaiter : public virtual IGapAwaiter, public virtual Platform::Engine::Managed {
public:
    // Converted to whole frames, rounded up, when the wait begins: a 2 ms step tests every third
    // frame, a 16 ms step every frame.
    static constexpr std::int32_t DelayMilliseconds = 5;

    using Inject = Platform::DI::Args<std::shared_ptr<IGapCalculatorImpl>>;
    using Interfaces = Platform::DI::List<IGapAwaiter>;

    explicit GapAwaiter(std::shared_ptr<IGapCalculatorImpl> gapCalculatorImpl);

    // Passes an empty token, so the caller has no way to cancel this wait.
    Platform::Async::Task<> AwaitGapAsync(float gap, std::shared_ptr<const IHasDistance> target) override;
    Platform::Async::Task<> AwaitGapAsync(std::shared_ptr<const IGapInterval> gapInterval,
                                          std::shared_ptr<const IHasDistance> target) override;
    Platform::Async::Task<> AwaitGapAsync(std::shared_ptr<const IGapInterval> gapInterval,
                                          std::shared_ptr<const IHasDistance> target,
                                          Platform::Async::CancellationToken cancellationToken) override;
    bool IsGapMatch(const IGapInterval& gapInterval, const IHasDistance& target) const override;
    bool IsGapMatch(float gap, const IHasDistance& target) const override;

private:
    // The arguments are taken by value so that the suspended coroutine owns them, as the wait's
    // predicate holds them only weakly.
    Platform::Async::Task<> PollGapAsync(std::shared_ptr<const IGapInterval> gapInterval,
                                         std::shared_ptr<const IHasDistance> target,
                                         Platform::Async::CancellationToken cancellationToken);

    // A pending wait does not keep the calculator alive; once it is gone, the next test ends the
    // wait as if the gap had matched.
    std::shared_ptr<IGapCalculatorImpl> _gapCalculatorImpl;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
