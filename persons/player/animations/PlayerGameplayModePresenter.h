/*
 * Declares the object that steers the player through encounters and back into the run. One group
 * of methods changes the animator's variant and completes a frame later, so a caller should await
 * it before starting animations. The other group starts a run state and restores what the run
 * needs. The groups are independent: a run keeps the variant that was set last, so running with
 * the road sign stays on RunnerBo until another switch.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IKavuAnimator.h"
#include "animation/overrides/IAnimatorControllerProvider.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/scene/IGameplayModeProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/IPlayerRunner.h"
#include "persons/player/animations/IPlayerAnimatorSetProvider.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations {

// Returns the player to running after every encounter, and switches its animator's variant for the encounters
// that need another.
class PlayerGameplayModePresenter final : public virtual IPlayerGameplayModePresenter,
                                          public virtual IPlayerRunnerImpl,
                                          public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Override = Generated::Animators::Clips::PlayerAnimatorOverride;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimator<State>>,
                           std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<Override>>,
                           std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>>,
                           std::shared_ptr<IGameplayModeProvider>, std::shared_ptr<IGroundLevelProvider>,
                           std::shared_ptr<IPlayerAnimatorSetProvider>, std::shared_ptr<IPlayerCameraPresenter>,
                           std::shared_ptr<Timings::Input::Subscription::IUserInputSubscriptionManager>,
                           std::shared_ptr<Weapons::IWeaponController>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IPlayerGameplayModePresenter, IPlayerRunnerImpl>;

    // The scope's token ends the wait for the run camera when the scope goes first.
    PlayerGameplayModePresenter(
        std::shared_ptr<Core::Animations::IKavuAnimator<State>> animator,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<Override>> animatorControllerProvider,
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> animatorStateAwaiter,
        std::shared_ptr<IGameplayModeProvider> gameplayModeProvider,
        std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
        std::shared_ptr<IPlayerAnimatorSetProvider> playerAnimatorSetProvider,
        std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
        std::shared_ptr<Timings::Input::Subscription::IUserInputSubscriptionManager> userInputSubscriptionManager,
        std::shared_ptr<Weapons::IWeaponController> weaponController, Platform::Async::CancellationToken token);

    // Selects the FightingScorpionBoss variant; no animation is started here.
    Platform::Async::Task<> ApplyInjuredAnimationsAsync() override;
    // Takes the same path as the injured animations, with FightingScorpionBossBo as the variant.
    Platform::Async::Task<> ApplyBoFightingAnimationsAsync() override;
    // Shows the sign through the weapon controller and moves to RunnerBo, without starting a run
    // or touching the gameplay mode.
    Platform::Async::Task<> TakeRoadSignAsync() override;
    // The player's death in a fight shows no effect of its own.
    Platform::Async::Task<> ShowDeathEffectAsync() override;
    // Completes once the run state has started and the ground (and, for a plain run, the tap gate) is reset.
    Platform::Async::Task<> RunAsync(bool lookBack) override;
    // Plays the run at once, without a camera change.
    Platform::Async::Task<> RunAsync() override;

private:
    // The single place where the variant changes; its frame wait takes the scope's token.
    Platform::Async::Task<> SwitchAnimatorAsync(Override animatorOverride);
    // Started only by the look-back run, which does not wait for it. The dodge camera therefore
    // stays until RunSetRun begins.
    Platform::Async::Task<> SetRunCameraOnRunAsync();
    // Sets the sub-level to Zero before marking the player grounded. Both runs call it after their
    // state has started.
    void ResetGround();

    std::shared_ptr<Core::Animations::IKavuAnimator<State>> _animator;
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<Override>> _animatorControllerProvider;
    // Serves only the camera change that follows a look-back run.
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> _animatorStateAwaiter;
    // Told of the runner mode as the first step of both runs; this class does not set the fighting
    // mode.
    std::shared_ptr<IGameplayModeProvider> _gameplayModeProvider;
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    // Asked only by the run that takes a look-back flag; the other overload names RunSetRun
    // directly.
    std::shared_ptr<IPlayerAnimatorSetProvider> _playerAnimatorSetProvider;
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
    // Opened by plain runs only. After a look-back run the gate stays as it was.
    std::shared_ptr<Timings::Input::Subscription::IUserInputSubscriptionManager> _userInputSubscriptionManager;
    // Needed only for the road sign.
    std::shared_ptr<Weapons::IWeaponController> _weaponController;
    // Given to the frame wait and checked before the late camera change; the waits for a run
    // state's start do not use it.
    Platform::Async::CancellationToken _token;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations
