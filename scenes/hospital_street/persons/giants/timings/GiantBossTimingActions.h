#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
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
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Timings {

namespace Scenarios = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios;
using GiantTimingState = Generated::Enums::Animators::States::GiantBossAnimatorState;

// The one exchange with the running giant. A Bad tap meets its deadly blow and its finishing strike, each once the
// player is within its attack's reach; a Perfect tap its stumble, which the exchange does not wait for. There is
// no dodge: the giant's bar has no Normal zone, so no exchange with it asks for one.
class GiantBossRunnerTimingActions final : public virtual Scenarios::ITimingActions,
                                           public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer>,
        std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantTimingState>>,
        std::shared_ptr<Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl>>;
    using Interfaces = Platform::DI::List<Scenarios::ITimingActions>;

    GiantBossRunnerTimingActions(
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> playerFactory,
        std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantTimingState>>
            attackGapAwaiterFactory,
        std::shared_ptr<Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl> canAttackImpl);

    // Returns at once; the fail's failure is nobody's.
    Platform::Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> FailAsync() override;
    // Completes once the finishing strike has finished.
    Platform::Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackAsync() override;
    // Throws the not-implemented error at once.
    Platform::Async::Task<std::shared_ptr<Scenarios::DodgeRivalAnimations>> DodgeAsync() override;

private:
    Platform::Async::Task<> StrikeInReachAsync(GiantTimingState attackSet,
                                               std::shared_ptr<Gameplay::Items::Persons::Players::IPlayer> player);

    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> _playerFactory;
    std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantTimingState>>
        _attackGapAwaiterFactory;
    std::shared_ptr<Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl> _canAttackImpl;
};

// The giant's side of a fight. Its kill of a player it has struck dead: it runs in, and once the player is within
// the plain reach of its kill set's next attack, strikes once more with its own damage; the kill completes before
// that strike lands, and the strike's failure is nobody's.
class GiantBossFightingTimingActions final : public Gameplay::Items::Persons::Enemies::Fighting::Timings::EnemyFightingTimingActions {
public:
    using Inject = Platform::DI::Args<
        std::shared_ptr<Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl>,
        Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer>,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory>,
        std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantTimingState>>,
        std::shared_ptr<Gameplay::Items::Persons::Enemies::Sounds::IEnemyAnimationSoundController>,
        Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Scenarios::ITimingActions>;

    GiantBossFightingTimingActions(
        std::shared_ptr<Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl> canAttackImpl,
        Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> playerFactory,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory>
            fightingAttackGapAwaiterFactory,
        std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantTimingState>>
            attackGapAwaiterFactory,
        std::shared_ptr<Gameplay::Items::Persons::Enemies::Sounds::IEnemyAnimationSoundController>
            enemyAnimationSoundController,
        Platform::Async::CancellationToken scopeToken);

protected:
    Platform::Async::Task<> KillAsync(std::shared_ptr<Gameplay::Items::Persons::Players::IPlayer> player) override;

private:
    std::shared_ptr<Gameplay::Items::Persons::Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Gameplay::Items::Persons::Attack::Gaps::IAttackGapAwaiterFactory<GiantTimingState>>
        _attackGapAwaiterFactory;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Timings
