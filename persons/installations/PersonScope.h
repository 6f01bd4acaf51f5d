/*
 * Builds the common part of a person's scope and refuses to build it when the scene object has no
 * hit effect controller. Waking looks the controller up and then hands over to the path-follower
 * scope; registration first checks that the lookup succeeded, then lists the installers. A scope
 * derived from this one should call the base OnWake and RegisterInstallers, or it loses the
 * lookup, the check and the shared recipe.
 */
#pragma once

#include <memory>

#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/AnimatorStateHandlerAddonsInstaller.h"
#include "animation/overrides/AnimatorOverrideInstaller.h"
#include "core/utils/logs/KavuException.h"
#include "gameplay/positioning/PathFollowerScope.h"
#include "persons/attack/gaps/AttackGapIntervalAwaiterFactoryInstaller.h"
#include "persons/attack/parameters/AttackInstaller.h"
#include "persons/health/damage/DamagePerHitInstaller.h"
#include "persons/health/health/HealthInstaller.h"
#include "persons/health/hits/PersonHitEffectController.h"
#include "persons/installations/PersonInstaller.h"
#include "persons/installations/PersonPositionedInstaller.h"
#include "persons/installations/ReachedItemInstaller.h"
#include "persons/player/installations/JumpInstaller.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Installations {

// The recipe every person's scope runs first: the path-follower installers,
// then the person's animator, core, health, reached item, attacks, jumps,
// positioned handler, attack gaps and damage, in that order, which decides the
// registration each service resolves to. The scope of a person kind adds its
// own installers after these.
template <class TAnimatorState>
class PersonScope : public PathFollowerScope {
public:
    void OnWake() override {
        // Comes before the base OnWake so that the controller is already in place if the base
        // registers installers during that call; RegisterInstallers throws while it is null.
        _personHitEffectController = SceneObject().template FindComponent<Hits::PersonHitEffectController>();
        PathFollowerScope::OnWake();
    }

    void OnDestroy() override {
        // Lets go of the component before the base scope tears down its own state.
        _personHitEffectController.reset();
        PathFollowerScope::OnDestroy();
    }

protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Stops before anything is registered, so a wrongly assembled person fails here with its
        // object name and animator state type attached, and not later inside some service.
        if (!_personHitEffectController) {
            throw Core::Utils::Logs::KavuException("PersonCollisionController is not set")
                .SetData("Origin", SceneObject().Name())
                .SetData("TAnimatorState", Platform::Text::TypeName<TAnimatorState>());
        }
        // The path-follower installers go first so that the person's own registrations come after
        // them and can take precedence.
        PathFollowerScope::RegisterInstallers(registrar);
        registrar.template RegisterInstaller<Core::Animations::AnimatorParametersInstaller<TAnimatorState>>()
            .template RegisterInstaller<Core::Animations::Overrides::AnimatorOverrideInstaller<TAnimatorState>>()
            .template RegisterInstaller<Core::Animations::AnimatorSetTransitionInstaller<TAnimatorState>>()
            .template RegisterInstaller<PersonInstaller<TAnimatorState>>()
            .template RegisterInstaller<Health::HealthInstaller>()
            .template RegisterInstaller<ReachedItemInstaller>()
            .template RegisterInstaller<Core::Animations::AnimatorStateHandlerAddonsInstaller>()
            .template RegisterInstaller<Attack::Parameters::AttackInstaller<TAnimatorState>>()
            .template RegisterInstaller<Players::Installations::JumpInstaller>()
            .template RegisterInstaller<PersonPositionedInstaller>()
            .template RegisterInstaller<Attack::Gaps::AttackGapIntervalAwaiterFactoryInstaller<TAnimatorState>>()
            .template RegisterInstaller<Damage::DamagePerHitInstaller>();
    }

private:
    // Read by the null check in RegisterInstallers and nowhere else in this class; it is not
    // registered as a service here.
    std::shared_ptr<Hits::PersonHitEffectController> _personHitEffectController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Installations
