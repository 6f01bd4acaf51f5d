#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/MovablePresenter.h"
#include "gameplay/positioning/PositionProviderManager.h"

namespace Kavu::Brask::Gameplay {

// An item that moves by itself: its pose is applied to its object every frame.
class MovableInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PositionProviderManager>().RegisterSingleton<MovablePresenter>();
    }
};

}  // namespace Kavu::Brask::Gameplay
