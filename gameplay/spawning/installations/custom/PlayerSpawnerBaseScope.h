#pragma once

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "persons/CameraLookAtAndFollowInstaller.h"
#include "persons/health/health/HealthDisplayInstaller.h"
#include "timing/pendulum/PendulumInstaller.h"
#include "timing/pendulum/kinds/PendulumFactoryInstaller.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom {

// What every player spawner shares with the player it creates: the health bar, the camera target and the drawing
// of the timing bars with their kinds.
class PlayerSpawnerBaseScope : public Scopes::SpawnerScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        Scopes::SpawnerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Items::Persons::Health::HealthDisplayInstaller>()
            .RegisterInstaller<Items::Persons::CameraLookAtAndFollowInstaller>()
            .RegisterInstaller<Timings::Pendulum::Installations::PendulumInstaller>()
            .RegisterInstaller<Generated::Factories::ByKey::PendulumFactoryInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom
