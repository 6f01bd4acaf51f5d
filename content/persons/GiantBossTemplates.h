#pragma once

#include <memory>

#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "platform/scenes/Template.h"

namespace Kavu::Content::Persons {

// The giant boss's item: the path and animator components, its hit effects, its sounds, and its scope last, so that
// every component the scope registers is already in place. Its animator is frozen until the street's girl brings it
// into play.
std::shared_ptr<const Platform::Scenes::Template> GiantBossItemTemplate();

// The giant's spawner, to be listed by the enemy group of the episode scenes.
Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate
GiantBossSpawnerTemplate();

}  // namespace Kavu::Content::Persons
