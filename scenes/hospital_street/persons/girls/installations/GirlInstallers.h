#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Installations {

// The girl's own reach loop and its gap awaiter.
class GirlReachedItemInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

// Her sounds, then her presenters, controller variants, sets, loop start, health and damage, her chaser and the
// positioner it places her with.
class GirlBaseInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

// The girl's path-item factory.
class GirlPathItemInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Installations
