/*
 * Runs one meeting with a hobo from its reaction through the player's tap to an outcome: run on,
 * fight or simply end. HandleAsync keeps the main order and uses the timing twice, first as input
 * to the exchange and then to decide on the fight, with a camera choice in between. Two helpers
 * wait for a gap beside it and then switch the camera, so the main path does not stop for them.
 * Whether this is a tutorial is read once per meeting and affects cameras alone.
 */
#include "reactions/reached/kinds/enemies/hobos/HoboHandler.h"

#include <utility>
#include <vector>

#include "app/episodes/configs/base/INavigation.h"
#include "core/utils/types/CheckedCast.h"
#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Hobos {

namespace Async = Platform::Async;
using Persons::Enemies::Hobos::IHobo;
using Timings::Pendulum::Timings::Timing;

HoboHandler::HoboHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                         std::shared_ptr<Scenarios::ITimingHandler> timingHandler,
                         std::shared_ptr<Fightings::IFightingFactory> fightingFactory,
                         std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                         std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
                         std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                         std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                         Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc,
                         Async::CancellationToken scopeCancellation)
    : _animatorRouter(std::move(animatorRouter)),
      _timingHandler(std::move(timingHandler)),
      _fightingFactory(std::move(fightingFactory)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _playerGameplayModePresenter(std::move(playerGameplayModePresenter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _playerCameraPresenter(std::move(playerCameraPresenter)),
      _episodeManagerFunc(std::move(episodeManagerFunc)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> HoboHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    _animatorRouter->SetCurrentState(PlayerState::RivalSet);
    _playerCameraPresenter->SetEnemyCamera();
    const auto hobo = Core::Utils::Types::CheckedCast<IHobo>(nextItem);
    const auto reacted = hobo->AwaitNextItemHandledAsync();
    co_await reacted;
    // Asked anew at each meeting and not stored in the handler, then passed on as a plain bool so
    // the helper need not ask again.
    const auto isTutorial =
        Core::Utils::Types::CheckedCast<Application::Episodes::Configs::Base::INavigation>(_episodeManagerFunc())
            ->IsTutorial();
    SwitchFightCameraAtGapAsync(hobo, isTutorial).Forget();
    // The input wait takes a list of slow-motion presenters; the hobo is one itself and is the
    // single entry here.
    const std::vector<std::shared_ptr<Tutorials::Presenters::ISlowMotionPresenter>> slowed{hobo};
    const auto tap = _userInputAwaiter->AwaitUserInputAsync(hobo->PendulumKind(), slowed);
    const auto timing = co_await tap;
    // In a tutorial the helper picks the tutorial camera at gap 20, so the ordinary fight camera
    // is set here once the tap is in; outside a tutorial the helper has that job.
    if (isTutorial) {
        _playerCameraPresenter->SetFightCameraAsync().Forget();
    }
    // Started ahead of the exchange so that gap 5 can be noticed while the exchange plays.
    if (timing == Timing::Normal) {
        SwitchEnemyBehindCameraAtGapAsync(hobo).Forget();
    }
    const auto exchange = _timingHandler->HandleRunnerAsync(timing);
    const auto result = co_await exchange;
    if (result.Outcome() == Scenarios::Outcome::PlayerWin) {
        _playerGameplayModePresenter->RunAsync(true).Forget();
        // Leaves before the Perfect check: a Perfect tap that wins runs on, a Perfect tap without
        // a win goes to the fight, and a Normal tap without a win does nothing more.
        co_return;
    }
    if (timing == Timing::Perfect) {
        const auto fight = _fightingFactory->FightAsync(hobo);
        co_await fight;
    }
}

Async::Task<> HoboHandler::SwitchFightCameraAtGapAsync(std::shared_ptr<IHobo> hobo, bool isTutorial) {
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 20.0F, hobo, _scopeCancellation);
    co_await near;
    // Tested again after the wait, so that a scope that ended meanwhile leaves the camera alone.
    _scopeCancellation.ThrowIfCancellationRequested();
    if (isTutorial) {
        _playerCameraPresenter->SetFightTutorialCameraAsync().Forget();
    } else {
        _playerCameraPresenter->SetFightCameraAsync().Forget();
    }
}

Async::Task<> HoboHandler::SwitchEnemyBehindCameraAtGapAsync(std::shared_ptr<IHobo> hobo) {
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 5.0F, hobo, _scopeCancellation);
    co_await near;
    _scopeCancellation.ThrowIfCancellationRequested();
    _playerCameraPresenter->SetEnemyBehindCamera();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Hobos
