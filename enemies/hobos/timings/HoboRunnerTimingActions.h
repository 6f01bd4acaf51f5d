#pragma once

#include <cstdint>
#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "enemies/sounds/IEnemyAnimationSoundController.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Timings {

// The one exchange with a running hobo: a Bad tap meets its deadly attack and its finishing kill, a Normal tap its
// miss, a Perfect tap its stumble (and, when a hobo already chases the player, its kill once it stands up again).
// Every wait it starts takes the hobo scope's cancellation.
class HoboRunnerTimingActions final : public virtual Players::Reached::Kinds::Enemies::Scenarios::ITimingActions,
                                      public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::HoboAnimatorState;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>>,
                                      Platform::DI::Func<Players::IPlayer>,
                                      std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chasers::IHoboChaser>>,
                                      std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>>,
                                      std::shared_ptr<Attack::Presenters::ICanAttackImpl>,
                                      std::shared_ptr<Sounds::IEnemyAnimationSoundController>,
                                      Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Players::Reached::Kinds::Enemies::Scenarios::ITimingActions>;

    // From the start of the missing attack, whether or not it is still playing.
    static constexpr std::int64_t DisappointmentDelayMilliseconds = 1200;
    // Between the deadly attack and the finishing kill.
    static constexpr std::int64_t KillPauseMilliseconds = 500;

    HoboRunnerTimingActions(
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> animatorStateAwaiter,
        Platform::DI::Func<Players::IPlayer> playerFactory,
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chasers::IHoboChaser>> chaserProvider,
        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> attackGapAwaiterFactory,
        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
        std::shared_ptr<Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController,
        Platform::Async::CancellationToken scopeToken);

    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations>> FailAsync()
        override;
    // Completes once the finishing kill has played.
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations>> AttackAsync()
        override;
    // Completes once the missing attack has played: the enemy's part is the fail that follows it.
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    DodgeAsync() override;

private:
    Platform::Async::Task<std::shared_ptr<Attack::Parameters::IHitPlaces>> AttackInternalAsync(bool canBeDodged);
    Platform::Async::Task<> FinishOffAsync();
    Platform::Async::Task<> DisappointLaterAsync();

    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> _animatorStateAwaiter;
    Platform::DI::Func<Players::IPlayer> _playerFactory;
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chasers::IHoboChaser>> _chaserProvider;
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> _attackGapAwaiterFactory;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    std::shared_ptr<Sounds::IEnemyAnimationSoundController> _enemyAnimationSoundController;
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Timings
