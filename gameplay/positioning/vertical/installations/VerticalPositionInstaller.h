#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/vertical/GroundLevelFollower.h"
#include "gameplay/positioning/vertical/GroundLevelProvider.h"
#include "gameplay/positioning/vertical/VerticalPositionProvider.h"

namespace Kavu::Brask::Gameplay::Vertical::Installations {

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

}  // namespace Kavu::Brask::Gameplay::Vertical::Installations
