/*
 * Plays the scripted kills as coroutines that place the hobo, wait for the right gap to the player
 * and strike. The jump kills run through KillInJumpAsync, the wall and hobo kills through
 * KillByAttackAsync, and the prop kill adds a second strike through FinishAfterKickAsync. Steps
 * are awaited one by one, so their order in the code is their order on screen; the hit sound of a
 * jump kill is the exception and runs detached.
 */
#include "enemies/hobos/chasers/HoboChaserImpl.h"

#include <utility>

#include "enemies/hobos/shared/KillGapPoll.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers {

namespace Async = Platform::Async;

// The canBeDestroyedImpl part goes to the base class and is not kept here; the other arguments are
// moved into the members.
HoboChaserImpl::HoboChaserImpl(
    std::shared_ptr<Persons::Chasers::IChaserPositioner<State>> chaserPositioner, std::shared_ptr<IJumpProvider> jumpProvider,
    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, Platform::DI::Func<Players::IPlayer> playerFactory,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> canBeDestroyedImpl,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> attackGapAwaiterFactory,
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>> soundController,
    Async::CancellationToken scopeToken)
    : DeniableDestroyChaser(std::move(canBeDestroyedImpl)),
      _chaserPositioner(std::move(chaserPositioner)),
      _jumpProvider(std::move(jumpProvider)),
      _gapAwaiter(std::move(gapAwaiter)),
      _playerFactory(std::move(playerFactory)),
      _animationPresenter(std::move(animationPresenter)),
      _canAttackImpl(std::move(canAttackImpl)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _soundController(std::move(soundController)),
      _scopeToken(std::move(scopeToken)) {}

// The placement is taken by value, so the coroutine owns a copy that outlives its suspensions.
Async::Task<> HoboChaserImpl::PlaceAsync(KillPlacement placement) {
    auto placed = _chaserPositioner->PositionAsync(placement.set, placement.gapToPlayer, placement.behind);
    co_await placed;
}

Async::Task<> HoboChaserImpl::KillInJumpAsync(JumpKill kill) {
    auto placed = PlaceAsync(kill.placement);
    co_await placed;
    // Asked for after the placing, so the gap is measured to the player the factory yields now,
    // not to one read before the wait.
    const auto player = _playerFactory();
    auto close = _gapAwaiter->AwaitGapAsync(kill.jumpGap, player);
    co_await close;
    auto landed = _jumpProvider->JumpAsync(kill.jumpDistance, kill.jumpVelocity, kill.groundLevelChange);
    co_await landed;
    // Kill() is called right here, to produce the argument; only the wait for its start and the
    // sound are detached, so neither holds up the caller.
    HitSoundOnStartAsync(_canAttackImpl->Kill().Started()).Forget();
}

Async::Task<> HoboChaserImpl::HitSoundOnStartAsync(Async::Task<> started) {
    co_await started;
    auto sound = _soundController->PlayAsync(Audio::FightingSoundKind::Hit, false);
    co_await sound;
}

Async::Task<std::shared_ptr<Players::IPlayer>> HoboChaserImpl::PlaceInReachAsync(KillPlacement placement) {
    auto placed = PlaceAsync(placement);
    co_await placed;
    auto player = _playerFactory();
    // The set used for placing also selects the attack gap, so the two cannot drift apart.
    auto inReach = _attackGapAwaiterFactory->AwaitGapNoVelocityAsync(placement.set, player);
    co_await inReach;
    co_return player;
}

Async::Task<> HoboChaserImpl::KillByAttackAsync(KillPlacement placement) {
    auto inReach = PlaceInReachAsync(placement);
    // The yielded player is dropped, because Kill() takes no target.
    co_await inReach;
    auto started = _canAttackImpl->Kill().Started();
    co_await started;
}

Async::Task<> HoboChaserImpl::KillNearPropAsync() {
    auto inReach = PlaceInReachAsync(PropKill);
    const auto player = co_await inReach;
    // Waits for the end of the kick, unlike KillByAttackAsync, so that the next animation does not
    // cut into it.
    auto kicked = _canAttackImpl->Kill().Finished();
    co_await kicked;
    const auto kill = _animationPresenter->Kill(false);
    auto killFinished = kill->Finished();
    co_await killFinished;
    auto finish = FinishAfterKickAsync(player);
    co_await finish;
}

// Backs off while too close for the finishing attack, then steps in and strikes again when its gap is reached.
Async::Task<> HoboChaserImpl::FinishAfterKickAsync(std::shared_ptr<Players::IPlayer> player) {
    // This gap belongs to another set than the FootballKillSet used for the placing and the kick.
    const auto killGap = _attackGapAwaiterFactory->CreateNoVelocity(State::KillRivalSetMoveToKill);
    // The backward move starts only if the player is within the gap at this moment; otherwise the
    // code goes straight on to the wait below.
    if (killGap->IsGapMatch(*player)) {
        const auto backward = _animationPresenter->Backward();
        auto backwardStarted = backward->Started();
        co_await backwardStarted;
    }
    auto leftGap = Shared::AwaitOutOfKillGapAsync(killGap, player, _scopeToken);
    co_await leftGap;
    // Only the start is awaited, so the gap below is watched while the hobo is already moving
    // forward.
    const auto forward = _animationPresenter->Forward();
    auto forwardStarted = forward->Started();
    co_await forwardStarted;
    auto inReach = killGap->AwaitGapAsync(player);
    co_await inReach;
    auto finished = _canAttackImpl->Kill().Finished();
    co_await finished;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers
