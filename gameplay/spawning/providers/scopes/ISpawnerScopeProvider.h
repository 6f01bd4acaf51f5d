/*
 * Narrows the generic template provider to spawner scopes looked up by SpawnerKey, adding no
 * methods of its own.
 */
#pragma once

#include "gameplay/spawning/providers/templates/ITemplateProvider.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes {
// A forward declaration is enough because the interface names the scope only as a template
// argument held by shared_ptr.
class SpawnerScope;
}

namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes {

// The spawner scopes of one group, one per spawner key.
struct ISpawnerScopeProvider
    : public virtual Templates::ITemplateProvider<Spawners::Keys::SpawnerKey, Installations::Scopes::SpawnerScope> {
    using Bases = Platform::DI::List<
        Templates::ITemplateProvider<Spawners::Keys::SpawnerKey, Installations::Scopes::SpawnerScope>>;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes
