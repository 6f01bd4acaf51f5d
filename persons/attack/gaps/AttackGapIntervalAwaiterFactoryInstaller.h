#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/attack/gaps/AttackGapAwaiterFactory.h"
#include "persons/attack/gaps/FightingAttackGapAwaiterFactory.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// The attack-gap factories of a person scope: the fight's first, then the general one it uses.
template <class TAnimatorState>
class AttackGapIntervalAwaiterFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.template RegisterSingleton<FightingAttackGapAwaiterFactory<TAnimatorState>>()
            .template RegisterSingleton<AttackGapAwaiterFactory<TAnimatorState>>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
