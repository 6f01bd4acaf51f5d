/*
 * Declares the boss's version of the fighting kill, offered to the container as IFightingKilling.
 * The protected KillEnemyAsync overrides the base step, and it uses the private StrikeInReachAsync
 * once per run. The object keeps its collaborators and a cancellation token but no progress of a
 * kill, so nothing has to be reset between calls.
 */
#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "platform/async/Cancellation.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKilling.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Killing {

// Two run-in strikes at the beaten boss, the second run 400 ms after the first strike has played; no award.
class ScorpionBossFightingKilling : public virtual Kinds::Enemies::Killings::IFightingKilling,
                                    public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                           std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>>,
                           std::shared_ptr<Attack::Presenters::ICanAttackImpl>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Kinds::Enemies::Killings::IFightingKilling>;

    // The parameters follow the order of Inject, so the two lists have to change together.
    ScorpionBossFightingKilling(
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
        Platform::Async::CancellationToken scopeCancellation);

protected:
    // The award has to stay in the signature to match the base, though this kill does not use it.
    Platform::Async::Task<> KillEnemyAsync(std::shared_ptr<IHasDistance> enemy,
                                           std::shared_ptr<Application::Scores::ICanShowScore> award) override;

private:
    // Strikes once the boss is within the kill gap of the run state, and awaits the strike's end.
    Platform::Async::Task<> StrikeInReachAsync(PlayerState runState, std::shared_ptr<IHasDistance> enemy);

    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    // Turns a run state and an enemy into a wait for reach; the two rounds pass different states,
    // KillFightSetRun1 and KillFightSetRun2.
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> _attackGapAwaiterFactory;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    // Read for the pause between the strikes; the gap waits and the strikes are called without it.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Killing
