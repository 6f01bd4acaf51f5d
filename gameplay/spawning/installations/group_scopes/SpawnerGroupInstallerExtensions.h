/*
 * Turns a group's list of keyed templates into a registered installer. A callback given to the
 * registrar builds the custom installer from the list and commits it to the SpawnerGroupInstaller
 * being set up.
 */
#pragma once

#include <vector>

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupInstaller.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes {

class SpawnerGroupInstallerExtensions {
public:
    // The table is built from the list before the installer's phases run.
    static void RegisterSpawnerGroupInstaller(
        Core::DI::Registrars::IKavuInstallerRegistrar& registrar,
        const std::vector<Installers::KeyedTemplate<Spawners::Keys::SpawnerKey, Scopes::SpawnerScope>>&
            spawnerLifetimeScopes) {
        // The list is captured by reference, so it must live until the callback has run;
        // SpawnerGroupScope passes its own member.
        registrar.RegisterInstaller<SpawnerGroupInstaller>([&spawnerLifetimeScopes](SpawnerGroupInstaller& installer) {
            Installers::SpawnerGroupCustomInstaller customInstaller(spawnerLifetimeScopes);
            installer.RegisterAndCommit(customInstaller);
        });
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes
