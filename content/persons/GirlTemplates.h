#pragma once

#include <memory>

#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "platform/scenes/Template.h"

namespace Kavu::Content::Persons {

// The girl of the hospital street: her animator, the components her clips call by name, her hit effects and her
// scope.
std::shared_ptr<const Platform::Scenes::Template> GirlItemTemplate();

// Her spawner, with the camera target the street's views of her look at.
Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate GirlSpawnerTemplate();

}  // namespace Kavu::Content::Persons
