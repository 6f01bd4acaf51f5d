#pragma once

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "persons/CameraLookAtAndFollowInstaller.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom {

// The girl's spawner: the camera target that the scenes with her look at.
class GirlSpawnerScope : public Scopes::SpawnerScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        Scopes::SpawnerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Items::Persons::CameraLookAtAndFollowInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Custom
