#pragma once

#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Timings {

// The dog's side of its one runner exchange: after a Bad tap it bites the player dead, after a Perfect one it
// leaps into the player's blow. Its gap waits end with the dog's scope.
class DogRunnerTimingActions final : public virtual Players::Reached::Kinds::Enemies::Scenarios::ITimingActions,
                                     public virtual Platform::Engine::Managed {
public:
    using DogState = Generated::Enums::Animators::States::DogAnimatorState;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                           std::shared_ptr<Gaps::IGapAwaiter>, Platform::DI::Func<Players::IPlayer>,
                           std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<DogState>>,
                           std::shared_ptr<Attack::Presenters::ICanAttackImpl>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Players::Reached::Kinds::Enemies::Scenarios::ITimingActions>;

    // Path units from the dog to the player.
    static constexpr float FirstBiteGap = 1.6F;
    static constexpr float KillGap = 0.6F;
    static constexpr float KillApproachGap = 2.0F;
    static constexpr float FailGap = 1.0F;

    DogRunnerTimingActions(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                           std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                           Platform::DI::Func<Players::IPlayer> playerFactory,
                           std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<DogState>> animatorStateAwaiter,
                           std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
                           Platform::Async::CancellationToken scopeToken = {});

    // Starts the fail once the player is within 1.0; the player's own strike kills the dog.
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations>> FailAsync()
        override;
    // The bite at the run within 1.6, the kill set, then the standing bite within 0.6; completes once that has
    // started.
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations>> AttackAsync()
        override;
    // The dog never dodges: throws at the call, before any task exists.
    Platform::Async::Task<std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    DodgeAsync() override;

private:
    // Until the gap from the dog to `player` lies in (min, max].
    Platform::Async::Task<> AwaitGapAsync(float min, float max, const std::shared_ptr<Players::IPlayer>& player);

    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    Platform::DI::Func<Players::IPlayer> _playerFactory;
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<DogState>> _animatorStateAwaiter;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Timings
