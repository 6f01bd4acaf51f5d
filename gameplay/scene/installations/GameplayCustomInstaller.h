#pragma once

#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/installations/group_scopes/installers/TemplateFactoryCustomInstaller.h"
#include "gameplay/spawning/spawners/keys/SpawnerGroupKey.h"

namespace Kavu::Brask::Gameplay::Installations {

// The scene's group scope templates by key; two templates of one key fail while the scope composes.
class GameplayCustomInstaller
    : public Spawning::Installations::GroupScopes::Installers::TemplateFactoryCustomInstaller<
          Spawning::Spawners::Keys::SpawnerGroupKey, Spawning::Installations::GroupScopes::SpawnerGroupScope> {
public:
    using TemplateFactoryCustomInstaller::TemplateFactoryCustomInstaller;
};

}  // namespace Kavu::Brask::Gameplay::Installations
