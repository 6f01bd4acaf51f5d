#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/GravityProvider.h"
#include "gameplay/positioning/VerticalForcesProvider.h"

namespace Kavu::Brask::Gameplay {

// The flights and falls of a scope that moves by itself: persons and props.
class VerticalForcesInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<VerticalForcesProvider>().RegisterSingleton<GravityProvider>();
    }
};

}  // namespace Kavu::Brask::Gameplay
