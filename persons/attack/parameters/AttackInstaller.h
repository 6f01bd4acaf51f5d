/*
 * Registers, as singletons, the attack record lookup for one animator state type and the lazy
 * resolver that supplies its records. The two belong together: the lookup's constructor asks for
 * the resolver's interface.
 */
#pragma once

#include "core/di/enumerable/EnumerableLazyResolver.h"
#include "core/di/installers/KavuInstaller.h"
#include "persons/attack/parameters/AttackAnimationParametersProvider.h"
#include "persons/attack/parameters/IAttackParameters.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// The lookup of a person scope's attack records, and the resolver that gathers them.
template <class TAnimatorState>
class AttackInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The resolver does not depend on TAnimatorState; the state type affects just the lookup.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.template RegisterSingleton<AttackAnimationParametersProvider<TAnimatorState>>()
            .template RegisterSingleton<Core::DI::Enumerable::EnumerableLazyResolver<IAttackParameters>>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
