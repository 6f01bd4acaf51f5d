/*
 * Wraps the registration of GameplayBaseInstaller together with its custom step, so that a scope
 * only has to supply its template list.
 */
#pragma once

#include <vector>

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/scene/installations/GameplayBaseInstaller.h"
#include "gameplay/scene/installations/GameplaySpawnersController.h"

namespace Kavu::Brask::Gameplay::Installations {

class GameplayInstallerExtensions {
public:
    // The group scope table is built from the list before the installer's phases run.
    static Core::DI::Registrars::IKavuInstallerRegistrar& RegisterGameplayInstaller(
        Core::DI::Registrars::IKavuInstallerRegistrar& source,
        const std::vector<GameplaySpawnersController::SpawnerGroupScopeTemplate>& spawnerGroupScopes) {
        // The lambda captures the list by reference, so the list must stay alive until the
        // registrar has run it. GameplayBaseScope passes the vector inside its spawners component.
        source.RegisterInstaller<GameplayBaseInstaller>([&spawnerGroupScopes](GameplayBaseInstaller& installer) {
            const std::vector<GameplaySpawnersController::SpawnerGroupScopeTemplate> copy(spawnerGroupScopes);
            GameplayCustomInstaller customInstaller(copy);
            // The copy and the custom installer are locals of this lambda, so nothing may keep a
            // reference to them after it returns.
            installer.RegisterAndCommit(customInstaller);
        });
        return source;
    }
};

}  // namespace Kavu::Brask::Gameplay::Installations
