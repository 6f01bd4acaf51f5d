#pragma once

#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "enemies/installations/EnemyScope.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Installations {

// The dog's own services: its sound component, its set provider and variants, its damage, health and award, and
// what brings it into play.
class DogBaseInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

// The factory through which the dog's item scope makes the dog.
class DogInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

// The enemy recipe, then the dog's animator without root motion, its own services and its tables.
class DogBaseScope : public Enemies::Installations::EnemyScope<Generated::Enums::Animators::States::DogAnimatorState> {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

// The dog of the episodes: its draws and its factory after the base.
class DogScope : public DogBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Installations
