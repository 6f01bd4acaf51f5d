/*
 * Declares the three timing actions of a fight behind ITimingActions: fail, attack and dodge. Each
 * returns a task whose result describes animations of both rivals, so there are two stages to wait
 * for: the action being set up, then the animations inside the result. No fight state is kept
 * between calls; the enemy is looked up through the factory every time.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/audio/controllers/IAudioController.h"
#include "core/di/instances/ReachedFunc.h"
#include "enemies/IEnemy.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/attackings/IFightingAttackingFactory.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::TimingActions {

// The player's side of one exchange in a fight: a fail takes the enemy's blow, a dodge evades it at the place it
// is aimed, an attack is the strike of the enemy's kind.
class PlayerFightingTimingActions : public virtual Reached::Kinds::Enemies::Scenarios::ITimingActions,
                                    public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Sounds = Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>;
    using Inject = Platform::DI::Args<std::shared_ptr<Generated::Factories::ByKey::IFightingAttackingFactory>,
                                      std::shared_ptr<Animations::IPlayerAnimationPresenter>,
                                      Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy>,
                                      std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>,
                                      std::shared_ptr<Sounds>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Reached::Kinds::Enemies::Scenarios::ITimingActions>;

    // The parameters mirror the Inject list above in order, and the two have to be changed
    // together.
    PlayerFightingTimingActions(
        std::shared_ptr<Generated::Factories::ByKey::IFightingAttackingFactory> fightingAttackingFactory,
        std::shared_ptr<Animations::IPlayerAnimationPresenter> playerAnimationPresenter,
        Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
        std::shared_ptr<Sounds> soundController, Platform::Async::CancellationToken scopeCancellation);

    // Completes after the enemy's attack, with the player's hit reaction possibly still running
    // inside the result.
    Platform::Async::Task<std::shared_ptr<Reached::Kinds::Enemies::Scenarios::RivalAnimations>> FailAsync() override;
    // What is played depends on the enemy's item kind, so a new kind has to be known to the
    // attacking factory.
    Platform::Async::Task<std::shared_ptr<Reached::Kinds::Enemies::Scenarios::RivalAnimations>> AttackAsync() override;
    // The result also carries the hit place, which the other two actions do not report.
    Platform::Async::Task<std::shared_ptr<Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>> DodgeAsync()
        override;

private:
    // Consulted by the attack only, with the enemy's item kind as the key.
    std::shared_ptr<Generated::Factories::ByKey::IFightingAttackingFactory> _fightingAttackingFactory;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> _playerAnimationPresenter;
    // A factory and not an enemy pointer, which lets one instance of this class serve successive
    // enemies.
    Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> _enemyFactory;
    // Needed only by the fail action, to catch the end of a hit reaction.
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> _animatorStateAwaiter;
    // Shared with the callback that plays the dodge sound, which may run after DodgeAsync has
    // returned.
    std::shared_ptr<Sounds> _soundController;
    // Bounds only the wait for the hit reaction; the attack and dodge actions do not consult it.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::TimingActions
