#pragma once

#include <cstdint>
#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "enemies/sounds/IEnemyAnimationSoundController.h"
#include "persons/attack/gaps/IFightingAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Fighting::Timings {

// A fought enemy's side of an exchange: its fail under the player's blow, its blow that lands (and its own kill of
// a player it has killed), its blow that misses. Each derived enemy adds only its kill. The cry after a missed
// blow comes 500 ms after the blow could be dodged, whatever has happened by then, unless the enemy's scope has
// ended: the wait takes the scope's cancellation, so an unloaded scene plays nothing.
class EnemyFightingTimingActions : public virtual Players::Reached::Kinds::Enemies::Scenarios::ITimingActions,
                                   public virtual Platform::Engine::Managed {
public:
    static constexpr std::int64_t DisappointmentDelayMilliseconds = 500;

    // Completes once the fail has started; nothing is left to wait on.
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations>> FailAsync()
        override;
    // Completes after the player's hit reaction, and after the kill when the blow killed the player.
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations>> AttackAsync()
        override;
    // Completes as soon as the blow can be dodged: the player's part is complete, the enemy's is the attack's
    // end, and the hit place is where the chosen attack is to be dodged.
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    DodgeAsync() override;

protected:
    // `scopeToken` is the enemy scope's own.
    EnemyFightingTimingActions(
        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
        Platform::DI::Func<Players::IPlayer> playerFactory,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
        std::shared_ptr<Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController,
        Platform::Async::CancellationToken scopeToken);

    // The enemy's finishing move on a player its blow has killed.
    virtual Platform::Async::Task<> KillAsync(std::shared_ptr<Players::IPlayer> player) = 0;

private:
    // The run is given first: without a current player the read then fails with the run under way.
    std::shared_ptr<Players::IPlayer> RunAtPlayer();
    Platform::Async::Task<> DisappointLaterAsync();

    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    Platform::DI::Func<Players::IPlayer> _playerFactory;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> _fightingAttackGapAwaiterFactory;
    std::shared_ptr<Sounds::IEnemyAnimationSoundController> _enemyAnimationSoundController;
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Fighting::Timings
