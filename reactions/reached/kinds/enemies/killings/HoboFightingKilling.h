/*
 * Declares the hobo's version of the fighting kill, offered to the container as IFightingKilling.
 * One protected coroutine holds the whole sequence, with no private helpers and no state kept
 * between kills. The first three collaborators and the token serve the run-in, the attack
 * presenter serves the strike, and the gameplay mode presenter serves the run that follows.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKilling.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings {

// The player steps back, runs in once the beaten hobo is out of the kill's reach, strikes, pays the hobo's award
// the moment the strike lands, and runs on looking back.
class HoboFightingKilling : public virtual IFightingKilling, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                           std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>,
                           std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>>,
                           std::shared_ptr<Attack::Presenters::ICanAttackImpl>,
                           std::shared_ptr<IPlayerGameplayModePresenter>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IFightingKilling>;

    // The parameters follow the order of Inject, so the two lists have to change together.
    HoboFightingKilling(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
                        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
                        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
                        std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
                        Platform::Async::CancellationToken scopeCancellation);

protected:
    // Both pointers are taken by value, so the task can keep the enemy and the award alive through
    // its waits. The award is needed once the strike hits and must not be null.
    Platform::Async::Task<> KillEnemyAsync(std::shared_ptr<IHasDistance> enemy,
                                           std::shared_ptr<Application::Scores::ICanShowScore> award) override;

private:
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> _animatorStateAwaiter;
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> _attackGapAwaiterFactory;
    // Gives a strike whose hit and end can be awaited apart, which lets the award fall between the
    // two.
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    std::shared_ptr<IPlayerGameplayModePresenter> _playerGameplayModePresenter;
    // Handed to the run-in; the waits for the strike's hit and end do not take it.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings
