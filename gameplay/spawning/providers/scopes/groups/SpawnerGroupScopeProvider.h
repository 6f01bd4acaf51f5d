/*
 * Binds TemplateProvider's create-once lookup to group scopes and offers it under
 * ISpawnerGroupScopeProvider.
 */
#pragma once

#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "gameplay/spawning/providers/templates/TemplateProvider.h"

namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes::Groups {

// Both bases share one virtual ITemplateProvider; without that, the interface's GetOrAdd would
// stay pure and the class could not be instantiated.
class SpawnerGroupScopeProvider : public Templates::TemplateProvider<Spawners::Keys::SpawnerGroupKey,
                                                                     Installations::GroupScopes::SpawnerGroupScope>,
                                  public virtual ISpawnerGroupScopeProvider {
public:
    using Interfaces = Platform::DI::List<ISpawnerGroupScopeProvider>;

    using TemplateProvider::TemplateProvider;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Providers::Scopes::Groups
