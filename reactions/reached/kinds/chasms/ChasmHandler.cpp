/*
 * Plays the player's meeting with a chasm: one tap on the timing bar picks between a clean jump, a
 * hang at the edge and a deadly fall. Each of the three branches first runs up to its own take-off
 * distance through RunToGapAsync and then jumps to its own ground level. Both deaths, by a bad tap
 * and by a chasing hobo, end in Die(). Some steps are started with Forget() and overlap the
 * awaited ones, so the order of the lines is not always the order in which things finish.
 */
#include "reactions/reached/kinds/chasms/ChasmHandler.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "reactions/reached/kinds/ScopedGap.h"
#include "reactions/reached/kinds/ShownBar.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Chasms {

namespace Async = Platform::Async;
using Cameras::CameraKind;
using Hits::HitPlace;
using Timings::Pendulum::Timings::Timing;

ChasmHandler::ChasmHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
                           std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider,
                           std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                           std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                           std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
                           std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, std::shared_ptr<IJumpProvider> jumpProvider,
                           std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
                           std::shared_ptr<IFallPresenter> fallPresenter,
                           std::shared_ptr<Health::IDeathProvider> deathProvider,
                           std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                           std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher,
                           std::shared_ptr<Hits::IPersonHitEffectController> hitEffectController,
                           std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                           Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _verticalPositionProvider(std::move(verticalPositionProvider)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _animationPresenter(std::move(animationPresenter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _jumpProvider(std::move(jumpProvider)),
      _gameplayModePresenter(std::move(gameplayModePresenter)),
      _fallPresenter(std::move(fallPresenter)),
      _deathProvider(std::move(deathProvider)),
      _animatorRouter(std::move(animatorRouter)),
      _rootMotionSwitcher(std::move(rootMotionSwitcher)),
      _hitEffectController(std::move(hitEffectController)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _scopeCancellation(std::move(scopeCancellation)) {}

// The item has to be a chasm, since everything after the cast relies on that interface. The local
// pointer stays in the coroutine's frame and keeps the chasm alive through every wait below.
Async::Task<> ChasmHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    const auto chasm = Core::Utils::Types::CheckedCast<Chasm>(nextItem);
    // This camera is set for the time the bar is up; the chasm camera replaces it as soon as the
    // tap is in.
    _cameraPresenter->SetBrokenElectricFenceCamera();
    // The animator enters the chasm set before the tap, so that the run, jump and hang requested
    // later are played from that set.
    _animatorRouter->SetCurrentState(PlayerState::ChasmSet);
    const auto tap = AwaitShownBarAsync(*_userInputAwaiter, *chasm);
    const auto timing = co_await tap;
    _cameraPresenter->SetChasmCamera();
    if (timing == Timing::Perfect) {
        const auto jump = JumpOverAsync(chasm);
        co_await jump;
    } else if (timing == Timing::Normal) {
        const auto hang = HangAsync(chasm);
        co_await hang;
    } else if (timing == Timing::Bad) {
        const auto fall = FallInAsync(chasm);
        co_await fall;
    } else {
        // Reached by a timing other than the three above, which would otherwise leave the player
        // running on with no reaction. The value travels with the exception.
        throw Core::Utils::Logs::KavuException("Unhandled degree of timing.").SetData("degreeOfTiming", timing);
    }
}

// Takes off last of the three branches, at a gap of 2.0 against 3.6 for Normal and 4.0 for Bad:
// the better the tap, the closer to the chasm the jump begins.
Async::Task<> ChasmHandler::JumpOverAsync(std::shared_ptr<Chasm> chasm) {
    // Not awaited, so the camera move goes on beside the run-up and cannot delay the take-off.
    chasm->SetCameraAsync(CameraKind::ChasmTrap).Forget();
    const auto near = RunToGapAsync(chasm, 2.0F);
    co_await near;
    const auto jump = _jumpProvider->JumpAsync(4.0F, JumpVelocity, GroundSubLevel::Zero);
    co_await jump;
    // The run after the landing is awaited to its finish, where RunToGapAsync waits just for the
    // start; only then is the gameplay mode told to run on.
    const auto landed = _animationPresenter->Run(false)->Finished();
    co_await landed;
    const auto runOn = _gameplayModePresenter->RunAsync(true);
    co_await runOn;
}

Async::Task<> ChasmHandler::HangAsync(std::shared_ptr<Chasm> chasm) {
    // Asked once, before the run-up, and the same answer decides both the camera here and the
    // ending below.
    const auto chaser = _chaserProvider->Get(0);
    if (chaser.IsIssued()) {
        _cameraPresenter->SetChasmCamera();
        // Set going before the run-up and not awaited, so the hobo's kill overlaps the player's
        // own run, jump and hang.
        PulledDownAsync(chaser.Chaser()).Forget();
    } else {
        chasm->SetCameraAsync(CameraKind::ChasmTrap).Forget();
    }
    const auto near = RunToGapAsync(chasm, 3.6F);
    co_await near;
    const auto jump = _jumpProvider->JumpAsync(3.45F, JumpVelocity, GroundSubLevel::HangOverChasm);
    co_await jump;
    // The hang is played through the presenter's Dodge, with no particular hit place, and is
    // waited out in full.
    const auto hang = _animationPresenter->Dodge(HitPlace::Undefined, true)->Finished();
    co_await hang;
    // With a chaser the player must not run on, because PulledDownAsync still has the fall and the
    // death to play. Without one the run is requested and the handler completes without waiting
    // for it.
    if (!chaser.IsIssued()) {
        _animationPresenter->Run(false);
    }
}

// Sets no camera of its own and so keeps the one HandleAsync chose after the tap.
Async::Task<> ChasmHandler::FallInAsync(std::shared_ptr<Chasm> chasm) {
    const auto near = RunToGapAsync(chasm, 4.0F);
    co_await near;
    // Unlike the other two branches this one aims at a vertical position, the bottom of the chasm.
    const auto jump =
        _jumpProvider->JumpToVerticalPositionAsync(3.0F, JumpVelocity, GroundSubLevel::BottomOfChasm, 6.5F);
    co_await jump;
    // Not awaited: the hit reaction plays during the drop, and the wait for the ground below
    // decides when the death comes.
    _animationPresenter->HitReact(HitPlace::Undefined, true);
    const auto bottom = _verticalPositionProvider->AwaitGroundedAsync();
    co_await bottom;
    Die();
}

// The fast run into the chasm set, then the wait for the jumping point.
Async::Task<> ChasmHandler::RunToGapAsync(std::shared_ptr<Chasm> chasm, float gap) {
    // Waits for the start of the run, not its end, so the distance is watched while the player is
    // running.
    const auto run = _animationPresenter->Run(false)->Started();
    co_await run;
    // If the run takes a moment to start, the chasm may already be nearer than asked. With a gap
    // of 2.0 and the chasm 1.8 ahead the condition already holds, so the jump still comes, only
    // closer to the edge.
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, gap, chasm, _scopeCancellation);
    co_await near;
}

// The hobo's kill, then the fall to the bottom, then the death; all after the handler has completed.
Async::Task<> ChasmHandler::PulledDownAsync(std::shared_ptr<HoboChaser> chaser) {
    const auto kill = chaser->KillPlayerNearChasmAsync();
    co_await kill;
    _scopeCancellation.ThrowIfCancellationRequested();
    const auto fall = _fallPresenter->FallAsync(GroundSubLevel::BottomOfChasm, 0);
    co_await fall;
    _scopeCancellation.ThrowIfCancellationRequested();
    Die();
}

// The death is reported before its animation is requested. The rest is left to LieDeadAsync, so
// this returns while the animation is still to start.
void ChasmHandler::Die() {
    _deathProvider->Die();
    LieDeadAsync(_animationPresenter->Die(true)->Started()).Forget();
}

// The task comes by value and so lives in this coroutine's frame; a reference would dangle, as the
// caller passes a temporary. Root motion, ground level and hit effect are touched only after the
// death animation has started.
Async::Task<> ChasmHandler::LieDeadAsync(Async::Task<> dying) {
    co_await dying;
    _scopeCancellation.ThrowIfCancellationRequested();
    _rootMotionSwitcher->EnableRootMotion(false, 0.0F);
    _groundLevelProvider->SetGrounded();
    _hitEffectController->Show(HitPlace::Body, true);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Chasms
