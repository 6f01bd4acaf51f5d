/*
 * Declares the coroutines that time the player's actions against an enemy, along with the
 * collaborators the container hands in. The collaborators are set once in the constructor, and the
 * shown methods store nothing in the object, so no call leaves state behind for the next. The fail
 * and the attack run through the general animation presenter, the dodge through the player's own.
 * All three return the empty form of their result, which tells the caller that the step is over
 * and carries no animations to play.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "core/di/instances/ReachedFunc.h"
#include "enemies/IEnemy.h"
#include "enemies/IHobo.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::TimingActions {

// The player's side of an exchange run past an enemy: a fail is caught by the enemy's runner attack, an attack
// strikes in passing while the enemy plays its runner fail, a dodge slips past a hobo, which turns chaser.
class PlayerRunnerTimingActions : public virtual Reached::Kinds::Enemies::Scenarios::ITimingActions,
                                  public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using HoboChaser = Persons::Enemies::Hobos::Chasers::IHoboChaser;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>>,
                           std::shared_ptr<Gaps::IGapAwaiter>,
                           Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy>,
                           std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                           std::shared_ptr<Animations::IPlayerAnimationPresenter>,
                           Core::DI::Instances::ReachedFunc<Persons::Enemies::Hobos::IHobo>,
                           std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>>,
                           std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>,
                           std::shared_ptr<Attack::Presenters::ICanAttackImpl>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Reached::Kinds::Enemies::Scenarios::ITimingActions>;

    // The parameters stand in the same order as the types in Inject; a change to one list has to
    // be made in the other.
    PlayerRunnerTimingActions(
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
        std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
        Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Animations::IPlayerAnimationPresenter> playerAnimationPresenter,
        Core::DI::Instances::ReachedFunc<Persons::Enemies::Hobos::IHobo> chaserFactory,
        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
        Platform::Async::CancellationToken scopeCancellation);

    // Completes when the enemy's runner attack does, not when the player's fail animation ends.
    Platform::Async::Task<std::shared_ptr<Reached::Kinds::Enemies::Scenarios::RivalAnimations>> FailAsync() override;
    // Covers more than the strike: it completes after the strike has finished and one of the two
    // listed end states has played out.
    Platform::Async::Task<std::shared_ptr<Reached::Kinds::Enemies::Scenarios::RivalAnimations>> AttackAsync() override;
    // Completes as soon as the dodge is triggered, so a caller that needs the end of the dodge
    // animation has to wait for it separately.
    Platform::Async::Task<std::shared_ptr<Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>> DodgeAsync()
        override;

private:
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> _chaserProvider;
    // Serves the fail at a gap of 5.0 and the dodge at 3.0; it is dereferenced without a check, so
    // it must not be null.
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    // Called once in each method, after the run has started in the fail and the attack, but before
    // it in the dodge.
    Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> _enemyFactory;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> _playerAnimationPresenter;
    // Used by the dodge alone, to make the hobo that is passed to the chaser provider.
    Core::DI::Instances::ReachedFunc<Persons::Enemies::Hobos::IHobo> _chaserFactory;
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> _attackGapAwaiterFactory;
    // Used by the attack alone, for the wait on the state that follows the strike.
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> _animatorStateAwaiter;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    // Passed to the two fixed gap waits and to the wait for the end states, which ties them to the
    // surrounding scope.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::TimingActions
