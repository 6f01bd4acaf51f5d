/*
 * Fits the shared enemy fight to hobos by overriding one step of it, the kill, and inheriting the
 * rest. Most collaborators are handed to the base; those the kill needs as well are kept here as
 * further references to the same objects, so the inherited fight and the kill act through one
 * attack presenter and one animation presenter.
 */
#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "enemies/fighting/timings/EnemyFightingTimingActions.h"
#include "enemies/sounds/IEnemyAnimationSoundController.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/gaps/IFightingAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Timings {

// A fought hobo: the shared fight actions, and its own finish of a player its blow has killed.
class HoboFightingTimingActions final : public Fighting::Timings::EnemyFightingTimingActions {
public:
    using State = Generated::Enums::Animators::States::HoboAnimatorState;
    using Inject = Platform::DI::Args<std::shared_ptr<Attack::Presenters::ICanAttackImpl>,
                                      Platform::DI::Func<Players::IPlayer>,
                                      std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory>,
                                      std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>>,
                                      std::shared_ptr<Sounds::IEnemyAnimationSoundController>,
                                      Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Players::Reached::Kinds::Enemies::Scenarios::ITimingActions>;

    // Of the two gap factories, the fighting one goes to the base alone, and the one keyed by the
    // hobo's animator states stays here alone. Inject repeats the parameter types in this order.
    HoboFightingTimingActions(
        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
        Platform::DI::Func<Players::IPlayer> playerFactory,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> attackGapAwaiterFactory,
        std::shared_ptr<Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController,
        Platform::Async::CancellationToken scopeToken);

protected:
    // Completes once the finishing attack has started; its gap is the one measured when the kill began.
    Platform::Async::Task<> KillAsync(std::shared_ptr<Players::IPlayer> player) override;

private:
    // Strikes the finishing blow, as the last step of the kill.
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    // Plays the fight and then the kill; each must have started before the next step is taken.
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    // Asked once per kill, for the awaiter of the KillFightSetRun gap.
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> _attackGapAwaiterFactory;
    // Handed to the wait for the player to leave the kill gap, which ties that wait to the hobo's
    // scope.
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Timings
