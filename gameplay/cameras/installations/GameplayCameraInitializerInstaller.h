/*
 * Registers the episode's camera start as a singleton, apart from GameplayCameraInstaller, which
 * registers the presenter that GameplayCameraInitializer asks for in its Inject list.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/cameras/GameplayCameraInitializer.h"

namespace Kavu::Brask::Gameplay::Cameras::Installations {

class GameplayCameraInitializerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<GameplayCameraInitializer>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Cameras::Installations
