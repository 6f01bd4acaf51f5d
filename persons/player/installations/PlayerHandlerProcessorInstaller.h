#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/handling/HandlerProcessorImpl.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The player's reach-handle-pass loop; the player's facade answers the loop's interface by forwarding to it.
class PlayerHandlerProcessorInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Handling::HandlerProcessorImpl>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
