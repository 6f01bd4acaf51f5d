#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/fightings/CanFightImpl.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings::Installations {

// The fight-stepping service of a person that can be fought; its scope adds it after the person recipe.
class CanFightInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<CanFightImpl>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings::Installations
