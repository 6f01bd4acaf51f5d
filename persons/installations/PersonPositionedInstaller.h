#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/PersonPositionedHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Installations {

// The person recipe's positioned handler; the player registers its own afterwards, which then wins.
class PersonPositionedInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PersonPositionedHandler>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Installations
