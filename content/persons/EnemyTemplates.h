#pragma once

#include <vector>

#include "content/persons/PlayerTemplates.h"

namespace Kavu::Content::Persons {

// The dog's item: the path and animator components, the attack and hit receivers, its sound component and its
// scope last.
TemplatePtr ZombieDogItemTemplate();

// The spawners of the enemies group, one per enemy key content has a character for: the hobos, the dog and the
// scorpion boss.
std::vector<SpawnerTemplate> EnemySpawners();

// Puts the enemies' group, with its shared health bar, into the table every episode scene lists.
void RegisterEnemyGroup();

}  // namespace Kavu::Content::Persons
