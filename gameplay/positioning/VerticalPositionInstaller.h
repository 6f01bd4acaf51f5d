#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/GroundLevelFollower.h"
#include "gameplay/positioning/GroundLevelProvider.h"
#include "gameplay/positioning/VerticalPositionProvider.h"

namespace Kavu::Brask::Gameplay {

// The height of every path-item scope: its floor, storey and the follower that eases it onto the floor.
class VerticalPositionInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<GroundLevelFollower>()
            .RegisterSingleton<VerticalPositionProvider>()
            .RegisterSingleton<GroundLevelProvider>();
    }
};

}  // namespace Kavu::Brask::Gameplay
