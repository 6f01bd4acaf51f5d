/*
 * Runs attacks by setting or clearing the damage on the hit event controller, subscribing to its
 * events and then starting the animation. All the public entry points end in CommonAttack, which
 * gives each attack its own Stages object and makes it _current. Event handlers and the two
 * follow-up coroutines carry the Stages they were made for and do nothing once _current points to
 * another. The dodge stage completes at the dodge event or at the animation's end, the hit stage
 * at the first blow, and the reaction stage after that blow's reaction.
 */
#include "persons/attack/presenters/CanAttackImpl.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters {

namespace Async = Platform::Async;

CanAttackImpl::CanAttackImpl(
    std::shared_ptr<Damage::IDamagePerHitFactory> damagePerHitFactory,
    std::shared_ptr<Damage::IDeathDamagePerHitFactory> deathDamagePerHitFactory,
    std::shared_ptr<Hits::IAttackHitEventController> attackHitEventController,
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter)
    : _attackAnimationPresenter(std::move(attackAnimationPresenter)),
      _attackHitEventController(std::move(attackHitEventController)),
      _damagePerHitFactory(std::move(damagePerHitFactory)),
      _deathDamagePerHitFactory(std::move(deathDamagePerHitFactory)) {}

AttackTasks CanAttackImpl::Attack(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) {
    return AttackArmed(std::move(damagePerHit));
}

AttackTasks CanAttackImpl::Attack() {
    return AttackArmed(_damagePerHitFactory->Create());
}

AttackTasks CanAttackImpl::AttackNoHit() {
    return AttackUnarmed();
}

Async::Task<> CanAttackImpl::AwaitDodgeAsync() {
    return AttackUnarmed().CanBeDodged();
}

AttackTasks CanAttackImpl::Kill() {
    return AttackArmed(_deathDamagePerHitFactory->Create());
}

AttackTasks CanAttackImpl::AttackArmed(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) {
    // The damage is set before the animation starts, so that even a blow raised at once finds it.
    _attackHitEventController->SetDamagePerHit(std::move(damagePerHit));
    return CommonAttack();
}

// The controller is unarmed already unless the previous attack is still playing; this attack must not deal that
// attack's damage with its own blows.
AttackTasks CanAttackImpl::AttackUnarmed() {
    _attackHitEventController->ResetDamagePerHit();
    return CommonAttack();
}

AttackTasks CanAttackImpl::CommonAttack() {
    // Must come before the new subscriptions, which overwrite the stored ids; the old handlers
    // could not be removed afterwards.
    UnsubscribeHandlers();
    const auto stages = std::make_shared<Stages>();
    _current = stages;
    // Each handler names its attack: a raise already under way still calls a handler unsubscribed meanwhile.
    const std::weak_ptr<CanAttackImpl> weakSelf = std::dynamic_pointer_cast<CanAttackImpl>(shared_from_this());
    // The handlers hold weak pointers, so a subscription left in the controller keeps neither this
    // object nor an old attack's stages alive.
    const std::weak_ptr<Stages> weakStages = stages;
    _hitCanBeDodgedSubscription = _attackHitEventController->HitCanBeDodged().Subscribe([weakSelf, weakStages] {
        const auto self = weakSelf.lock();
        const auto own = weakStages.lock();
        if (self && own) {
            self->OnHitCanBeDodged(own);
        }
    });
    _hitHappenedSubscription = _attackHitEventController->HitHappened().Subscribe(
        [weakSelf, weakStages](const Hits::HitEventArgs& hitEventArgs) {
            const auto self = weakSelf.lock();
            const auto own = weakStages.lock();
            if (self && own) {
                self->OnHitHappened(own, hitEventArgs);
            }
        });
    // Both handlers are already in place here, so an event raised while the animation starts is
    // not missed.
    const auto animation = _attackAnimationPresenter->Attack(true);
    const auto started = animation->Started();
    const auto finished = animation->Finished();
    FinishAfterAnimationAsync(stages, finished).Forget();
    return AttackTasks(stages->hit.GetTask(), stages->canBeDodged.GetTask(), finished, started,
                       stages->hitReactFinished.GetTask());
}

void CanAttackImpl::UnsubscribeHandlers() {
    // Zero means no subscription. The exchange clears the id as it is used, so a second call finds
    // nothing to remove.
    if (_hitCanBeDodgedSubscription != 0) {
        _attackHitEventController->HitCanBeDodged().Unsubscribe(std::exchange(_hitCanBeDodgedSubscription, 0));
    }
    if (_hitHappenedSubscription != 0) {
        _attackHitEventController->HitHappened().Unsubscribe(std::exchange(_hitHappenedSubscription, 0));
    }
}

void CanAttackImpl::OnHitCanBeDodged(const std::shared_ptr<Stages>& stages) {
    // Without this check, a late call for an earlier attack would remove the new attack's handler,
    // since the id field now holds the new subscription.
    if (stages != _current) {
        return;
    }
    _attackHitEventController->HitCanBeDodged().Unsubscribe(std::exchange(_hitCanBeDodgedSubscription, 0));
    stages->canBeDodged.TrySetResult();
}

// Only the first blow of an attack completes its stages; the handler is gone before the next one.
void CanAttackImpl::OnHitHappened(const std::shared_ptr<Stages>& stages, const Hits::HitEventArgs& hitEventArgs) {
    if (stages != _current) {
        return;
    }
    // Unsubscribing comes before the stage completes: should a waiter start another attack
    // straight away, the id field would already hold that attack's subscription.
    _attackHitEventController->HitHappened().Unsubscribe(std::exchange(_hitHappenedSubscription, 0));
    auto hitReactAnimationFinished = hitEventArgs.HitReactAnimationFinished();
    stages->hit.TrySetResult();
    FinishAfterHitReactAsync(stages, std::move(hitReactAnimationFinished)).Forget();
}

Async::Task<> CanAttackImpl::FinishAfterAnimationAsync(std::shared_ptr<Stages> stages, Async::Task<> finished) {
    co_await finished;
    // If attack B starts while A is still playing, A's end arrives with B's stages in _current,
    // and resetting then would strip B of its damage.
    if (stages == _current) {
        _attackHitEventController->ResetDamagePerHit();
        // Does nothing if the dodge event came first. The reset above precedes it, so a waiter
        // that starts an armed attack from here does not lose its damage.
        stages->canBeDodged.TrySetResult();
    }
}

Async::Task<> CanAttackImpl::FinishAfterHitReactAsync(std::shared_ptr<Stages> stages,
                                                      Async::Task<> hitReactAnimationFinished) {
    co_await hitReactAnimationFinished;
    if (stages == _current) {
        stages->hitReactFinished.TrySetResult();
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters
