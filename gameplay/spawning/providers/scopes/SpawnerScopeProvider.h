/*
 * Binds TemplateProvider's create-once lookup to spawner scopes and offers it under
 * ISpawnerScopeProvider.
 */
#pragma once

#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/templates/TemplateProvider.h"

namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes {

// Virtual inheritance leaves a single ITemplateProvider base, so TemplateProvider's GetOrAdd also
// fulfils the interface.
class SpawnerScopeProvider
    : public Templates::TemplateProvider<Spawners::Keys::SpawnerKey, Installations::Scopes::SpawnerScope>,
      public virtual ISpawnerScopeProvider {
public:
    using Interfaces = Platform::DI::List<ISpawnerScopeProvider>;

    using TemplateProvider::TemplateProvider;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes
