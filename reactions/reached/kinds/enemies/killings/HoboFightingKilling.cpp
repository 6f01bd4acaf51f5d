#include "reactions/reached/kinds/enemies/killings/HoboFightingKilling.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings {

namespace Async = Platform::Async;

namespace {
constexpr std::int64_t HoboKillGapPollMs = 10;
}  // namespace

HoboFightingKilling::HoboFightingKilling(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
    Async::CancellationToken scopeCancellation)
    : _animationPresenter(std::move(animationPresenter)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _canAttackImpl(std::move(canAttackImpl)),
      _playerGameplayModePresenter(std::move(playerGameplayModePresenter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> HoboFightingKilling::KillEnemyAsync(std::shared_ptr<IHasDistance> enemy,
                                                  std::shared_ptr<Application::Scores::ICanShowScore> award) {
    const auto stepBack = _animationPresenter->Backward()->Started();
    co_await stepBack;
    const auto steppedBack =
        _animatorStateAwaiter->AwaitForStateAnimationFinish(PlayerState::BackwardFightSetBackward, _scopeCancellation);
    co_await steppedBack;
    const auto killGap = _attackGapAwaiterFactory->Create(PlayerState::KillFightSetRun1);
    // The run-in needs room: it starts only once the step back has put the hobo out of the kill's reach.
    while (killGap->IsGapMatch(*enemy)) {
        const auto poll = Async::Delay(HoboKillGapPollMs, _scopeCancellation);
        co_await poll;
    }
    const auto runIn = _animationPresenter->Kill(false)->Started();
    co_await runIn;
    const auto inReach = killGap->AwaitGapAsync(enemy);
    co_await inReach;
    const auto strike = _canAttackImpl->Attack();
    const auto hit = strike.Hit();
    co_await hit;
    award->ShowScoreAward();
    const auto finished = strike.Finished();
    co_await finished;
    _playerGameplayModePresenter->RunAsync(true).Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings
