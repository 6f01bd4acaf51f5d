/*
 * Narrows the generic template provider to group scopes looked up by SpawnerGroupKey. Spawner asks
 * it first, then looks up the item's own spawner scope inside the group it returns.
 */
#pragma once

#include "gameplay/spawning/providers/templates/ITemplateProvider.h"
#include "gameplay/spawning/spawners/keys/SpawnerGroupKey.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes {
// Declared only, so that users of the interface need not include the full scope.
class SpawnerGroupScope;
}

namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes::Groups {

// The group scopes of a gameplay scene, one per group key.
struct ISpawnerGroupScopeProvider
    : public virtual Templates::ITemplateProvider<Spawners::Keys::SpawnerGroupKey,
                                                  Installations::GroupScopes::SpawnerGroupScope> {
    using Bases = Platform::DI::List<
        Templates::ITemplateProvider<Spawners::Keys::SpawnerGroupKey, Installations::GroupScopes::SpawnerGroupScope>>;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes::Groups
