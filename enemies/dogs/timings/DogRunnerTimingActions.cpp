/*
 * Runs the dog's fail and its double bite as coroutines that wait for the gap to the player to
 * shrink before they trigger an animation or a blow. Both fetch the player once at their start and
 * hand that same player to each gap wait. The waits go through AwaitGapAsync, which adds the
 * scope's token; the waits on the blows and on the animator state pass no token here.
 */
#include "enemies/dogs/timings/DogRunnerTimingActions.h"

#include <utility>

#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "platform/engine/Errors.h"
#include "reactions/reached/kinds/enemies/scenarios/DodgeRivalAnimations.h"
#include "reactions/reached/kinds/enemies/scenarios/RivalAnimations.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Timings {

namespace Async = Platform::Async;
using Gaps::LessThanGapInterval;
using Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations;
using Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations;

DogRunnerTimingActions::DogRunnerTimingActions(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, Platform::DI::Func<Players::IPlayer> playerFactory,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<DogState>> animatorStateAwaiter,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl, Async::CancellationToken scopeToken)
    : _animationPresenter(std::move(animationPresenter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _playerFactory(std::move(playerFactory)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _canAttackImpl(std::move(canAttackImpl)),
      _scopeToken(std::move(scopeToken)) {}

Async::Task<std::shared_ptr<RivalAnimations>> DogRunnerTimingActions::FailAsync() {
    const auto player = _playerFactory();
    auto near = AwaitGapAsync(FailGap - LessThanGapInterval::MinGapDelta, FailGap, player);
    co_await near;
    // What Fail returns is dropped, so the task completes without waiting for the animation to
    // start.
    _animationPresenter->Fail(false);
    co_return RivalAnimations::Empty();
}

Async::Task<std::shared_ptr<RivalAnimations>> DogRunnerTimingActions::AttackAsync() {
    const auto player = _playerFactory();
    auto near = AwaitGapAsync(FirstBiteGap - LessThanGapInterval::MinGapDelta, FirstBiteGap, player);
    co_await near;
    const auto first = _canAttackImpl->Kill();
    co_await first.Finished();
    auto killSet = _animatorStateAwaiter->AwaitForStateStart(DogState::KillSet);
    co_await killSet;
    // The two intervals meet at 0.6: this wait takes a gap in (0.6, 2.0], the next one the thin
    // band that ends at 0.6. A gap of 1.5 passes here at once and then waits below; a gap of
    // exactly 0.6 matches just the second.
    auto approaching = AwaitGapAsync(KillGap, KillApproachGap, player);
    co_await approaching;
    auto close = AwaitGapAsync(KillGap - LessThanGapInterval::MinGapDelta, KillGap, player);
    co_await close;
    const auto second = _canAttackImpl->Kill();
    co_await second.Started();
    co_return RivalAnimations::Empty();
}

Async::Task<std::shared_ptr<DodgeRivalAnimations>> DogRunnerTimingActions::DodgeAsync() {
    // With no co_await or co_return in the body this is a plain function, which is why the throw
    // reaches the caller directly.
    throw Platform::Engine::NotImplementedError();
}

Async::Task<> DogRunnerTimingActions::AwaitGapAsync(float min, float max,
                                                    const std::shared_ptr<Players::IPlayer>& player) {
    // Hands on the awaiter's task without being a coroutine, so no frame here keeps the `player`
    // reference across a suspension.
    return _gapAwaiter->AwaitGapAsync(std::make_shared<LessThanGapInterval>(min, max), player, _scopeToken);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Timings
