#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/player/PlayerFactory.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The factory through which the player's item scope creates the player.
class PlayerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PlayerFactory>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
