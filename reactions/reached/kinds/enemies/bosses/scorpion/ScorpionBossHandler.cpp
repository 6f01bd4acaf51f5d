/*
 * Carries out both meetings with the scorpion boss, choosing by whether it stands on top of the
 * building. Either path waits for a gap before its main step: the flight then ends in a camera
 * switch and a turn, the ground path goes on to a fight and, if it is won, to the load.
 * HandleAsync awaits the path it picks, so its task lasts as long as that path, while the boss's
 * reaction runs alongside.
 */
#include "reactions/reached/kinds/enemies/bosses/scorpion/ScorpionBossHandler.h"

#include <utility>

#include "core/utils/types/CheckedCast.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "platform/async/Waits.h"
#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion {

namespace Async = Platform::Async;
using Persons::Enemies::Bosses::Scorpion::IScorpion;

namespace {
// The boss has caught up: from at most 1 ahead of the player to less than 2 behind it.
constexpr float CaughtUpMin = -2.0F;
// A gap of 5 keeps the wait going, while 0.5 or -1.5 ends it.
constexpr float CaughtUpMax = 1.0F;
constexpr float FightGap = 9.0F;
// The fight has begun by then; the staff variant takes only a frame.
constexpr std::int64_t FightCameraDelayMs = 500;
}  // namespace

ScorpionBossHandler::ScorpionBossHandler(
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Fightings::IFightingFactory> fightingFactory,
    std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
    std::shared_ptr<Weapons::IWeaponController> weaponController,
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<BossChaser>> chaserProvider,
    std::shared_ptr<UI::Fading::IFadingScreenController> fadingScreenController,
    Platform::DI::Func<NextEpisodeLoader> nextEpisodeLoaderFactory, Async::CancellationToken scopeCancellation)
    : _animatorRouter(std::move(animatorRouter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _playerCameraPresenter(std::move(playerCameraPresenter)),
      _animationPresenter(std::move(animationPresenter)),
      _fightingFactory(std::move(fightingFactory)),
      _playerGameplayModePresenter(std::move(playerGameplayModePresenter)),
      _weaponController(std::move(weaponController)),
      _chaserProvider(std::move(chaserProvider)),
      _fadingScreenController(std::move(fadingScreenController)),
      _nextEpisodeLoaderFactory(std::move(nextEpisodeLoaderFactory)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> ScorpionBossHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    _animatorRouter->SetCurrentState(PlayerState::ScorpionBossSet);
    // The animator set is already switched when this cast runs, so a reached item of another kind
    // fails the task with that set left in place.
    const auto boss = Core::Utils::Types::CheckedCast<IScorpion>(nextItem);
    // Its own reaction to the player: on the roof it rages and jumps down while the player flees.
    boss->AwaitNextItemPassedAsync().Forget();
    if (boss->IsOnTopOfBuilding()) {
        // Registered before the flight's wait begins, so the boss counts as the chaser while the
        // player runs.
        _chaserProvider->StartChasing(boss);
        const auto flight = RunAwayAsync(boss);
        co_await flight;
    } else {
        const auto fight = FightOnTheGroundAsync(boss);
        co_await fight;
    }
}

Async::Task<> ScorpionBossHandler::RunAwayAsync(Boss boss) {
    _playerCameraPresenter->SetScorpionBossCamera();
    _animatorRouter->SetCurrentState(PlayerState::ScorpionBossSet);
    // The interval spans both signs of the gap, so the wait can end with the boss just ahead of
    // the player or just behind.
    const auto caughtUp = _gapAwaiter->AwaitGapAsync(std::make_shared<Gaps::GapInterval>(CaughtUpMin, CaughtUpMax),
                                                     boss, _scopeCancellation);
    co_await caughtUp;
    _playerCameraPresenter->SetFightCameraAsync().Forget();
    _animationPresenter->Turn(false);
}

Async::Task<> ScorpionBossHandler::FightOnTheGroundAsync(Boss boss) {
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, FightGap, boss, _scopeCancellation);
    co_await near;
    // Started here, so its 500 ms count from reaching the gap, not from the fight's start; the
    // change to the staff uses up part of them.
    SwitchFightCameraLaterAsync().Forget();
    // The change of animations is awaited so that the fight opens with the staff ones in place;
    // without a weapon the current ones stay.
    if (_weaponController->HasWeapon()) {
        const auto staff = _playerGameplayModePresenter->ApplyBoFightingAnimationsAsync();
        co_await staff;
    }
    const auto fight = _fightingFactory->FightAsync(boss);
    const auto outcome = co_await fight;
    if (outcome != Scenarios::Outcome::PlayerWin) {
        co_return;
    }
    // The fade is awaited first, so the screen is covered before the load begins.
    const auto fade = _fadingScreenController->ShowAsync();
    co_await fade;
    // The load replaces this scene; its failure is its own, reported as an unobserved task.
    _nextEpisodeLoaderFactory()->LoadNextEpisodeAsync().Forget();
}

// Runs beside the fight, whose outcome does not affect it.
Async::Task<> ScorpionBossHandler::SwitchFightCameraLaterAsync() {
    const auto later = Async::Delay(FightCameraDelayMs, _scopeCancellation);
    co_await later;
    _playerCameraPresenter->SetFightCameraAsync().Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion
