/*
 * Registers the fighting factory as the only singleton of this installer; it adds no controllers,
 * and the inline override is all the code there is.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/fightings/FightingFactory.h"

namespace Kavu::Brask::Gameplay::Timings::Installations {

// The player's fighting loop.
class PlayerTimingsInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Items::Persons::Fightings::FightingFactory>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Timings::Installations
