/*
 * Carries the spawner-group templates from scene content to the installers: GameplayBaseScope
 * reads the list, and GameplayInstallerExtensions copies it into the custom installer.
 */
#pragma once

#include <vector>

#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/installations/group_scopes/installers/KeyedTemplate.h"
#include "gameplay/spawning/spawners/keys/SpawnerGroupKey.h"
#include "platform/engine/Component.h"

namespace Kavu::Brask::Gameplay::Installations {

// The scene's spawner-group scope templates, one per group key the episodes use.
class GameplaySpawnersController : public Platform::Engine::Component {
public:
    using SpawnerGroupScopeTemplate = Spawning::Installations::GroupScopes::Installers::KeyedTemplate<
        Spawning::Spawners::Keys::SpawnerGroupKey, Spawning::Installations::GroupScopes::SpawnerGroupScope>;

    // Set by content.
    std::vector<SpawnerGroupScopeTemplate> _spawnerGroupScopes;

    // Returns the member itself, so the reference is valid only while this component lives. Keys
    // are not compared here, and an empty list is returned as it is.
    const std::vector<SpawnerGroupScopeTemplate>& SpawnerGroupScopes() const { return _spawnerGroupScopes; }
};

}  // namespace Kavu::Brask::Gameplay::Installations
