#include "content/scenes/GameplayGroups.h"

namespace Kavu::Content::Scenes {

std::vector<GameplayGroupTemplate>& GameplayGroupTemplates() {
    static std::vector<GameplayGroupTemplate> templates;
    return templates;
}

}  // namespace Kavu::Content::Scenes
