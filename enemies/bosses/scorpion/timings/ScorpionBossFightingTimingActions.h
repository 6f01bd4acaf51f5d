#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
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

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Timings {

// The boss's side of a fight; it has no runner actions. Its kill of a player it has struck dead: it closes in for
// the next attack of its kill set, strikes once more with its own damage, and rages without being awaited.
class ScorpionBossFightingTimingActions final : public Fighting::Timings::EnemyFightingTimingActions {
public:
    using State = Generated::Enums::Animators::States::ScorpionBossAnimatorState;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Attack::Presenters::ICanAttackImpl>, Platform::DI::Func<Players::IPlayer>,
                           std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                           std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory>,
                           std::shared_ptr<Presenters::IScorpionBossPresenter>,
                           std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>>,
                           std::shared_ptr<Enemies::Sounds::IEnemyAnimationSoundController>,
                           Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Players::Reached::Kinds::Enemies::Scenarios::ITimingActions>;

    ScorpionBossFightingTimingActions(
        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
        Platform::DI::Func<Players::IPlayer> playerFactory,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
        std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter,
        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> attackGapAwaiterFactory,
        std::shared_ptr<Enemies::Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController,
        Platform::Async::CancellationToken scopeToken);

protected:
    // Completes when the finishing attack has finished, before the rage ends; a failure of the rage is nobody's.
    Platform::Async::Task<> KillAsync(std::shared_ptr<Players::IPlayer> player) override;

private:
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Presenters::IScorpionBossPresenter> _scorpionBossPresenter;
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> _attackGapAwaiterFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Timings
