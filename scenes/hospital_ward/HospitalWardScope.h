#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"

namespace Kavu::Brask::HospitalWard {

// The ward's scene components, then its presenter and cameras.
class HospitalWardInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

// The story scenes' scene: its start plays the scenario of the current playthrough.
class HospitalWardScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::HospitalWard
