/*
 * Fixes the general template factory installer to spawner keys and spawner scopes, adding no
 * behaviour of its own.
 */
#pragma once

#include "gameplay/spawning/installations/group_scopes/installers/TemplateFactoryCustomInstaller.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes {
// Enough to name the scope as a template argument; code that uses its members needs the full
// header.
class SpawnerScope;
}

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes::Installers {

// The spawner scope templates of one group.
class SpawnerGroupCustomInstaller
    : public TemplateFactoryCustomInstaller<Spawners::Keys::SpawnerKey, Scopes::SpawnerScope> {
public:
    using TemplateFactoryCustomInstaller::TemplateFactoryCustomInstaller;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes::Installers
