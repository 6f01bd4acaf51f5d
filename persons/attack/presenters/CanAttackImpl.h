#pragma once

#include <memory>

#include "animation/presenters/IAttackAnimationPresenter.h"
#include "persons/attack/presenters/AttackTasks.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/hits/HitEventArgs.h"
#include "persons/health/hits/IAttackHitEventController.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters {

// Plays one attack animation per call, arms the person's attack hit event controller with the attack's damage
// until the animation finishes, and turns the controller's events into the attack's stages.
//
// One attack is tracked at a time, and a new attack takes over cleanly: the handlers of the previous one that
// have not fired are unsubscribed, its stages that had not completed never complete, and nothing of it that runs
// later (its end of animation, its rival's reaction) touches the controller or the new attack's stages. So an
// attack started before the previous one finished keeps its own damage for every blow of its clip, and its
// CanBeDodged completes at its own dodge moment.
class CanAttackImpl : public virtual ICanAttackImpl, public virtual Platform::Engine::Managed {
public:
    // The controller is a registered component of the person's scope: the container has injected it already.
    using Inject = Platform::DI::Args<std::shared_ptr<Damage::IDamagePerHitFactory>,
                                      std::shared_ptr<Damage::IDeathDamagePerHitFactory>,
                                      std::shared_ptr<Hits::IAttackHitEventController>,
                                      std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter>>;
    using Interfaces = Platform::DI::List<ICanAttackImpl>;

    CanAttackImpl(std::shared_ptr<Damage::IDamagePerHitFactory> damagePerHitFactory,
                  std::shared_ptr<Damage::IDeathDamagePerHitFactory> deathDamagePerHitFactory,
                  std::shared_ptr<Hits::IAttackHitEventController> attackHitEventController,
                  std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter);

    AttackTasks Attack(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) override;
    // The person's ordinary damage, asked for anew on every call.
    AttackTasks Attack() override;
    AttackTasks AttackNoHit() override;
    Platform::Async::Task<> AwaitDodgeAsync() override;
    AttackTasks Kill() override;

private:
    // The completion sources of one attack's own stages.
    struct Stages {
        Platform::Async::CompletionSource<> canBeDodged;
        Platform::Async::CompletionSource<> hit;
        Platform::Async::CompletionSource<> hitReactFinished;
    };

    AttackTasks AttackArmed(std::shared_ptr<Damage::IDamagePerHit> damagePerHit);
    AttackTasks AttackUnarmed();
    AttackTasks CommonAttack();
    void UnsubscribeHandlers();
    void OnHitCanBeDodged(const std::shared_ptr<Stages>& stages);
    void OnHitHappened(const std::shared_ptr<Stages>& stages, const Hits::HitEventArgs& hitEventArgs);
    Platform::Async::Task<> FinishAfterAnimationAsync(std::shared_ptr<Stages> stages, Platform::Async::Task<> finished);
    Platform::Async::Task<> FinishAfterHitReactAsync(std::shared_ptr<Stages> stages,
                                                     Platform::Async::Task<> hitReactAnimationFinished);

    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> _attackAnimationPresenter;
    std::shared_ptr<Hits::IAttackHitEventController> _attackHitEventController;
    std::shared_ptr<Damage::IDamagePerHitFactory> _damagePerHitFactory;
    std::shared_ptr<Damage::IDeathDamagePerHitFactory> _deathDamagePerHitFactory;
    // The stages of the attack started last; empty before the first.
    std::shared_ptr<Stages> _current;
    Platform::Engine::SubscriptionId _hitCanBeDodgedSubscription = 0;
    Platform::Engine::SubscriptionId _hitHappenedSubscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters
