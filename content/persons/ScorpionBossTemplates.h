#pragma once

#include <memory>

#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "platform/scenes/Template.h"

namespace Kavu::Content::Persons {

// The scorpion boss's item: the path and animator components, its hit effects, its electric surface and shock,
// its sounds, and its scope last, so that every component the scope registers is already in place.
std::shared_ptr<const Platform::Scenes::Template> ScorpionBossItemTemplate();

// The boss's spawner, to be listed by the enemy group of the episode scenes.
Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate
ScorpionBossSpawnerTemplate();

}  // namespace Kavu::Content::Persons
