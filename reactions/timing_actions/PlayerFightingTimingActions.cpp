/*
 * Carries out the player's move in a fight exchange and returns the animations that are still to
 * be waited for. Each of the three actions first obtains the enemy from the factory. FailAsync and
 * DodgeAsync then drive the enemy and the player themselves, while AttackAsync delegates to an
 * attack chosen by the enemy's kind. The returned pairs hold tasks, so the caller decides when to
 * await them.
 */
#include "reactions/timing_actions/PlayerFightingTimingActions.h"

#include <utility>
#include <vector>

namespace Kavu::Brask::Gameplay::Items::Persons::Players::TimingActions {

namespace Async = Platform::Async;
namespace Scenarios = Reached::Kinds::Enemies::Scenarios;

PlayerFightingTimingActions::PlayerFightingTimingActions(
    std::shared_ptr<Generated::Factories::ByKey::IFightingAttackingFactory> fightingAttackingFactory,
    std::shared_ptr<Animations::IPlayerAnimationPresenter> playerAnimationPresenter,
    Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    std::shared_ptr<Sounds> soundController, Async::CancellationToken scopeCancellation)
    : _fightingAttackingFactory(std::move(fightingAttackingFactory)),
      _playerAnimationPresenter(std::move(playerAnimationPresenter)),
      _enemyFactory(std::move(enemyFactory)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _soundController(std::move(soundController)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> PlayerFightingTimingActions::FailAsync() {
    // Obtained on each call and not stored, so no enemy is carried over from one exchange to the
    // next.
    const auto enemy = _enemyFactory.Create();
    _playerAnimationPresenter->Fail(true);
    // Armed before the enemy strikes, so that a hit react the blow starts at once is not missed.
    const std::vector<PlayerState> hitReacts{PlayerState::HitReactFightSetIdleAggressive,
                                             PlayerState::HitReactFightSetLegsAfter,
                                             PlayerState::HitReactFightSetHead2};
    // Any one of the three reactions is enough to complete this wait. It is not awaited here but
    // handed to the caller.
    auto hitReacted = _animatorStateAwaiter->AwaitForAnyStateAnimationFinish(hitReacts, _scopeCancellation);
    const auto attack = enemy->FightingAttackAsync();
    co_await attack;
    // The enemy's blow has already been awaited, so its slot is filled with a completed task.
    co_return std::make_shared<Scenarios::RivalAnimations>(std::move(hitReacted), Async::CompletedTask());
}

Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> PlayerFightingTimingActions::AttackAsync() {
    const auto enemy = _enemyFactory.Create();
    // This is not a coroutine: the task is passed straight on, and an exception from either
    // factory leaves the call itself instead of ending up in the task.
    return _fightingAttackingFactory->Create(enemy->ItemKind())->AttackAsync();
}

Async::Task<std::shared_ptr<Scenarios::DodgeRivalAnimations>> PlayerFightingTimingActions::DodgeAsync() {
    const auto enemy = _enemyFactory.Create();
    const auto enemyDodge = enemy->FightingDodgeAsync();
    // The enemy's answer has to come first, because the player's dodge needs its hit place.
    const auto dodged = co_await enemyDodge;
    const auto hitPlace = dodged->HitPlace();
    const auto dodge = _playerAnimationPresenter->Dodge(hitPlace, false);
    // The sound is tied to the dodge actually starting. The callback copies the controller
    // pointer, so it does not need this object.
    dodge->Started().ContinueWith(
        [sounds = _soundController] { sounds->PlayAsync(Audio::FightingSoundKind::DodgeAttack, false).Forget(); });
    // Neither animation is awaited here; the hit place goes along for the caller.
    co_return std::make_shared<Scenarios::DodgeRivalAnimations>(dodge->Finished(), dodged->EnemyAnimation(), hitPlace);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::TimingActions
