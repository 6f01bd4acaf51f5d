#pragma once

#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "enemies/installations/EnemyScope.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Installations {

// The giant's sound component, then its own services: its controller variant, its attack set, its damage and
// health, the fight's bar kinds, its hits, its nil award and its coming into play.
class GiantBaseInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

// The bar kinds of the fight against the giant and its factory.
class GiantInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

// The enemy recipe, then the giant's attack clips, fighting, root-motion animator, reach tables, animator, own
// services, set tables and actions by mode.
class GiantBaseScope
    : public Gameplay::Items::Persons::Enemies::Installations::EnemyScope<
          Generated::Enums::Animators::States::GiantBossAnimatorState> {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

// The street's giant: its factory and its random animation values on top of the base.
class GiantScope : public GiantBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Installations
