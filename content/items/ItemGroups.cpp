/*
 * Turns the four lists of non-person spawner templates into gameplay group templates and puts them
 * in the scenes' table. The lists are built once per registration, while the components appear
 * only when a group template is run on a root object.
 */
#include "content/items/ItemGroups.h"

#include <string>
#include <utility>
#include <vector>

#include "content/items/ItemParts.h"
#include "content/scenes/GameplayGroups.h"
#include "platform/text/Enum.h"

namespace Kavu::Content::Items {

namespace Eng = Platform::Engine;
using Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;

namespace {

Scenes::GameplayGroupTemplate GroupOf(SpawnerGroupKey key, std::vector<SpawnerTemplate> spawners) {
    // The name joins the key's member name and "Group", so Trap gives "TrapGroup". The lambda owns
    // the list and copies it into each scope, so one template can build many groups.
    return {key, Platform::Text::EnumName(key) + "Group", [spawners = std::move(spawners)](Eng::SceneObject& root) {
                root.AddComponent<SpawnerGroupScope>()->_spawnerScopes = spawners;
            }};
}

}  // namespace

void RegisterItemGroups() {
    Scenes::PutGameplayGroupTemplate(GroupOf(SpawnerGroupKey::Trap, TrapSpawners()));
    Scenes::PutGameplayGroupTemplate(GroupOf(SpawnerGroupKey::KeyElement, KeyElementSpawners()));
    Scenes::PutGameplayGroupTemplate(GroupOf(SpawnerGroupKey::Extra, ExtraSpawners()));
    Scenes::PutGameplayGroupTemplate(GroupOf(SpawnerGroupKey::Continuous, ContinuousSpawners()));
}

}  // namespace Kavu::Content::Items
