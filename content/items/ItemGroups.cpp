#include "content/items/ItemGroups.h"

#include <algorithm>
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
    return {key, Platform::Text::EnumName(key) + "Group", [spawners = std::move(spawners)](Eng::SceneObject& root) {
                root.AddComponent<SpawnerGroupScope>()->_spawnerScopes = spawners;
            }};
}

void Put(std::vector<Scenes::GameplayGroupTemplate>& table, Scenes::GameplayGroupTemplate group) {
    const auto same =
        std::find_if(table.begin(), table.end(), [&group](const auto& entry) { return entry.Key() == group.Key(); });
    if (same != table.end()) {
        *same = std::move(group);
    } else {
        table.push_back(std::move(group));
    }
}

}  // namespace

void RegisterItemGroups() {
    auto& table = Scenes::GameplayGroupTemplates();
    Put(table, GroupOf(SpawnerGroupKey::Trap, TrapSpawners()));
    Put(table, GroupOf(SpawnerGroupKey::KeyElement, KeyElementSpawners()));
    Put(table, GroupOf(SpawnerGroupKey::Extra, ExtraSpawners()));
    Put(table, GroupOf(SpawnerGroupKey::Continuous, ContinuousSpawners()));
}

}  // namespace Kavu::Content::Items
