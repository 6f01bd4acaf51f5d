#pragma once

#include "core/di/installers/KavuCustomInstaller.h"
#include "gameplay/spawning/installations/group_scopes/installers/SpawnerGroupCustomInstaller.h"
#include "gameplay/spawning/providers/scopes/SpawnerScopeProvider.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes {

// A group scope's own registrations: the spawner scope factory (the custom step) and the provider over it.
class SpawnerGroupInstaller
    : public Core::DI::Installers::KavuCustomInstaller<Installers::SpawnerGroupCustomInstaller> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Providers::Scopes::SpawnerScopeProvider>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes
