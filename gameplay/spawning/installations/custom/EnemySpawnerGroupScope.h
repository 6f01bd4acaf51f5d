#pragma once

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "persons/health/health/HealthDisplayInstaller.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom {

// The enemies' group: its health bar is shared by every enemy spawned under it, apart from the player's.
class EnemySpawnerGroupScope : public GroupScopes::SpawnerGroupScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        GroupScopes::SpawnerGroupScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Items::Persons::Health::HealthDisplayInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom
