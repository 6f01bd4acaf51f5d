/*
 * Declares the handler that turns the timing of one tap into the outcome of a chasm. HandleAsync
 * is the way in; the private coroutines are its three outcomes and the steps they share. All of
 * them work on the injected services, and the handler keeps no progress of its own between items:
 * the chasm and the chaser travel as arguments. The private coroutines take their shared pointers
 * by value, because a coroutine keeps its parameters in its frame while suspended, but not what a
 * reference parameter refers to.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/traps/chasms/path_items/IChasm.h"
#include "gameplay/positioning/IFallPresenter.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/health/hits/IPersonHitEffectController.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Chasms {

// Perfect jumps the chasm; Normal reaches the far edge and hangs there, then climbs out, unless a chasing hobo
// pulls the player down; Bad falls in and dies at the bottom. What it starts without awaiting ends with the
// player's scope.
class ChasmHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    // The same for all three jumps, so a change here shifts every outcome. What tells them apart
    // is the take-off gap, the jump's first argument and the ground level: 2.0 and 4.0 to Zero for
    // Perfect, 3.6 and 3.45 to HangOverChasm for Normal, 4.0 and 3.0 to BottomOfChasm for Bad.
    static constexpr float JumpVelocity = 6.0F;

    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using HoboChaser = Persons::Enemies::Hobos::Chasers::IHoboChaser;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>>,
                           std::shared_ptr<IVerticalPositionProvider>,
                           std::shared_ptr<Timings::Input::IUserInputAwaiter>, std::shared_ptr<IPlayerCameraPresenter>,
                           std::shared_ptr<Animations::IPlayerAnimationPresenter>, std::shared_ptr<Gaps::IGapAwaiter>,
                           std::shared_ptr<IJumpProvider>, std::shared_ptr<IPlayerGameplayModePresenter>,
                           std::shared_ptr<IFallPresenter>, std::shared_ptr<Health::IDeathProvider>,
                           std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
                           std::shared_ptr<IRootMotionSwitcher>, std::shared_ptr<Hits::IPersonHitEffectController>,
                           std::shared_ptr<IGroundLevelProvider>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // The parameters follow the type list in Inject one for one; keep both in the same order when
    // adding a service.
    ChasmHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
                 std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider,
                 std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                 std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                 std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
                 std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, std::shared_ptr<IJumpProvider> jumpProvider,
                 std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
                 std::shared_ptr<IFallPresenter> fallPresenter, std::shared_ptr<Health::IDeathProvider> deathProvider,
                 std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                 std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher,
                 std::shared_ptr<Hits::IPersonHitEffectController> hitEffectController,
                 std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                 Platform::Async::CancellationToken scopeCancellation);

    // Completion means that the chosen branch has run its awaited steps, not that everything has
    // settled: after a bad tap the dying animation may still be starting, and with a hobo the pull
    // into the chasm may still be under way.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    using Chasm = Traps::Chasms::PathItems::IChasm;

    Platform::Async::Task<> JumpOverAsync(std::shared_ptr<Chasm> chasm);
    // Has two endings, chosen by whether the provider has issued a chaser.
    Platform::Async::Task<> HangAsync(std::shared_ptr<Chasm> chasm);
    Platform::Async::Task<> FallInAsync(std::shared_ptr<Chasm> chasm);
    // The run-up shared by the three outcomes; the gap is the distance to the chasm at which the
    // caller jumps.
    Platform::Async::Task<> RunToGapAsync(std::shared_ptr<Chasm> chasm, float gap);
    // Started by HangAsync alone, with the chaser it was issued. Nobody awaits it, so its result
    // cannot reach HandleAsync.
    Platform::Async::Task<> PulledDownAsync(std::shared_ptr<HoboChaser> chaser);
    // Not a coroutine: FallInAsync and PulledDownAsync call it as their last step and do not wait
    // for the body to come to rest.
    void Die();
    // Takes over the task of the death animation's start.
    Platform::Async::Task<> LieDeadAsync(Platform::Async::Task<> dying);

    // Asked in HangAsync only; a perfect or a bad tap plays out the same with or without a
    // pursuer.
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> _chaserProvider;
    // Tells FallInAsync when the player has hit the ground.
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> _cameraPresenter;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> _animationPresenter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<IJumpProvider> _jumpProvider;
    // Lets the player run on after a perfect jump; no other branch uses it.
    std::shared_ptr<IPlayerGameplayModePresenter> _gameplayModePresenter;
    // Serves the fall after the hobo's kill. The fall after a bad tap goes through _jumpProvider
    // instead.
    std::shared_ptr<IFallPresenter> _fallPresenter;
    std::shared_ptr<Health::IDeathProvider> _deathProvider;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    // This and the next two services set the body at rest, in LieDeadAsync.
    std::shared_ptr<IRootMotionSwitcher> _rootMotionSwitcher;
    std::shared_ptr<Hits::IPersonHitEffectController> _hitEffectController;
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    // Given to each wait for a gap, and asked again after the waits of the two coroutines that run
    // unawaited.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Chasms
