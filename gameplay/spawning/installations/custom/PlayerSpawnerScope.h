#pragma once

#include "app/keys/KeysInstaller.h"
#include "app/scores/GameplayScoreInstaller.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/spawning/installations/custom/PlayerSpawnerBaseScope.h"
#include "timing/installations/PendulumLauncherInstaller.h"
#include "timing/tutorial/TrapTutorialInstaller.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom {

// The player spawner of the ordinary episodes: the bar launcher, the key and score displays and the bar tutorial.
class PlayerSpawnerScope : public PlayerSpawnerBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PlayerSpawnerBaseScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Timings::Installations::PendulumLauncherInstaller>()
            .RegisterInstaller<Application::Keys::KeysInstaller>()
            .RegisterInstaller<Application::Scores::GameplayScoreInstaller>()
            .RegisterInstaller<Tutorials::Installations::TrapTutorialInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom
