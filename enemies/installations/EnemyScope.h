#pragma once

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "enemies/installations/EnemyInstaller.h"
#include "persons/health/hits/HittableInstaller.h"
#include "persons/installations/PersonScope.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Installations {

// The recipe every enemy's scope runs first: the person's, then the enemy's own parts and its hits. The base scope
// of each enemy kind appends its installers after these.
template <class TAnimatorState>
class EnemyScope : public Persons::Installations::PersonScope<TAnimatorState> {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        Persons::Installations::PersonScope<TAnimatorState>::RegisterInstallers(registrar);
        registrar.template RegisterInstaller<EnemyInstaller<TAnimatorState>>()
            .template RegisterInstaller<Hits::HittableInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Installations
