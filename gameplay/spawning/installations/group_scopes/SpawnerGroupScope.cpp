/*
 * Connects a group scope to its container: registration adds the installer made from the group's
 * templates, and the provider is resolved from the scope on request.
 */
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"

#include "gameplay/spawning/installations/group_scopes/SpawnerGroupInstallerExtensions.h"
#include "gameplay/spawning/providers/scopes/SpawnerScopeProvider.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes {

std::shared_ptr<Providers::Scopes::ISpawnerScopeProvider> SpawnerGroupScope::GetSpawnerScopeProvider() {
    return Resolve<Providers::Scopes::ISpawnerScopeProvider>();
}

void SpawnerGroupScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    Scope::RegisterInstallers(registrar);
    // Content must have filled _spawnerScopes by now, as the installer's table comes from it.
    SpawnerGroupInstallerExtensions::RegisterSpawnerGroupInstaller(registrar, _spawnerScopes);
}

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes
