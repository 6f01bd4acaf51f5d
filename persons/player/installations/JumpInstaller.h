#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/JumpCalculator.h"
#include "gameplay/positioning/JumpHeightProvider.h"
#include "gameplay/positioning/JumpProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The jump model of a person; it lives with the player's installers, though every person recipe registers it.
class JumpInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<JumpHeightProvider>()
            .RegisterSingleton<JumpCalculator>()
            .RegisterSingleton<JumpProvider>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
