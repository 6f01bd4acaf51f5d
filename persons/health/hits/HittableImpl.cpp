/*
 * Resolves one blow against a person: health is charged first, then effect and sound are played,
 * then the matching animation is started and awaited. The health result steers all the later
 * steps, so the order matters.
 */
#include "persons/health/hits/HittableImpl.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

HittableImpl::HittableImpl(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                           std::shared_ptr<Health::IHealthProvider> healthProvider,
                           std::shared_ptr<IPersonHitEffectController> personHitEffectController,
                           std::shared_ptr<Audio::IFightingSoundPresenter> fightingSoundPresenter)
    : _animationPresenter(std::move(animationPresenter)),
      _healthProvider(std::move(healthProvider)),
      _personHitEffectController(std::move(personHitEffectController)),
      _fightingSoundPresenter(std::move(fightingSoundPresenter)) {}

Platform::Async::Task<> HittableImpl::HitAsync(HitParameters hitParameters) {
    const auto result = _healthProvider->TryUseHealth(hitParameters.DamagePerHit());
    // A blow that leaves the person dead is always bloody.
    const bool bloody = !result.IsAlive() || hitParameters.HitEffect() == HitEffect::Bloody;
    // Effect and sound go together, so HitEffect::None silences even a killing blow. The undefined
    // place must be kept out because the effect controller throws for it.
    if (result.IsDamageable() && hitParameters.HitPlace() != HitPlace::Undefined &&
        hitParameters.HitEffect() != HitEffect::None) {
        _personHitEffectController->Show(hitParameters.HitPlace(), bloody);
        _fightingSoundPresenter->Play(hitParameters.Sounds(), bloody);
    }
    std::shared_ptr<Core::Animations::IAnimatorStateTasks<>> reaction;
    // If the blow with index 1 kills, DiedRightNow starts the death animation. The blow with index
    // 2 then finds the person dead, not freshly so, and ends without touching that animation,
    // though its effect and sound have already played.
    if (result.IsAlive()) {
        reaction = _animationPresenter->HitReact(hitParameters.HitPlace(), true);
    } else if (result.DiedRightNow() || hitParameters.Index() == 0) {
        // A person already dead plays its death again on the first blow of an attack, and ignores the others.
        reaction = _animationPresenter->Die(hitParameters.HitPlace(), false);
    } else {
        co_return;
    }
    const auto finished = reaction->Finished();
    co_await finished;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
