/*
 * Keeps one process-wide table of spawner-group templates and puts entries by key into it or into
 * a scene's copy.
 */
#include "content/scenes/GameplayGroups.h"

#include <algorithm>
#include <utility>

namespace Kavu::Content::Scenes {

std::vector<GameplayGroupTemplate>& GameplayGroupTemplates() {
    static std::vector<GameplayGroupTemplate> templates;
    return templates;
}

void PutGameplayGroupTemplate(GameplayGroupTemplate group) {
    PutGroupTemplate(GameplayGroupTemplates(), std::move(group));
}

void PutGroupTemplate(std::vector<GameplayGroupTemplate>& table, GameplayGroupTemplate group) {
    // Only keys are compared, and a replaced entry keeps its position: putting B into A, B, C
    // leaves three entries.
    const auto same =
        std::find_if(table.begin(), table.end(), [&group](const auto& entry) { return entry.Key() == group.Key(); });
    if (same != table.end()) {
        *same = std::move(group);
    } else {
        table.push_back(std::move(group));
    }
}

}  // namespace Kavu::Content::Scenes
