#pragma once

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/spawning/installations/custom/PlayerSpawnerBaseScope.h"
#include "timing/installations/PendulumLauncherInstaller.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom {

// The player spawner of a boss episode: the bar launcher only, no keys, score or bar tutorial.
class BossEpisodePlayerSpawnerScope : public PlayerSpawnerBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PlayerSpawnerBaseScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Timings::Installations::PendulumLauncherInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom
