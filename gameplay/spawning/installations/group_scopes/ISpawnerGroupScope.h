#pragma once

#include <memory>

#include "gameplay/spawning/spawners/keys/SpawnerGroupKey.h"

namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes {
struct ISpawnerScopeProvider;
}

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes {

// The scope of one group key: the spawner scopes of its spawner keys hang under it.
struct ISpawnerGroupScope {
    virtual ~ISpawnerGroupScope() = default;

    virtual Spawners::Keys::SpawnerGroupKey Key() const = 0;
    virtual std::shared_ptr<Providers::Scopes::ISpawnerScopeProvider> GetSpawnerScopeProvider() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes
