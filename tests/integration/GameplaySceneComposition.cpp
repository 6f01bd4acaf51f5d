/*
 * Merges the group templates first, then builds the scene headlessly with the application scope as
 * its container parent, and writes the merged list into the spawners controller from inside the
 * build callback. The scope handed back is looked up on the scene's first root.
 */
#include "tests/integration/GameplaySceneComposition.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/scenes/GameplayScene.h"
#include "gameplay/scene/installations/GameplaySpawnersController.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Testing::Integration {

using Brask::Gameplay::Installations::GameplayScope;
using Brask::Gameplay::Installations::GameplaySpawnersController;
using Content::Scenes::GameplayGroupTemplate;

std::shared_ptr<GameplayScope> ComposeGameplayScene(const std::shared_ptr<Platform::DI::ContainerScope>& application,
                                                    std::vector<GameplayGroupTemplate> extraGroups) {
    // Extras are appended rather than put in the place of what they replace, so order can change:
    // content groups A, B with an extra A give B, A.
    std::vector<GameplayGroupTemplate> groups;
    for (const auto& group : Content::Scenes::GameplayGroupTemplates()) {
        const bool replaced =
            std::any_of(extraGroups.begin(), extraGroups.end(),
                        [&](const GameplayGroupTemplate& extra) { return extra.Key() == group.Key(); });
        if (!replaced) {
            groups.push_back(group);
        }
    }
    groups.insert(groups.end(), extraGroups.begin(), extraGroups.end());

    // Has to be a named local declared before BuildScene, so that the override is still in force
    // while the scene's containers are built.
    const Platform::DI::ParentOverride parent(application);
    const auto scene = Platform::Engine::HeadlessEngine::Current().BuildScene(
        std::string(Content::Scenes::GameplaySceneName), [&groups](Platform::Engine::Scene& built) {
            Content::Scenes::BuildGameplayScene(built);
            // Still before the activation, as the scene's own settings are written.
            built.FirstRoot()->FindComponent<GameplaySpawnersController>()->_spawnerGroupScopes = std::move(groups);
        });
    return scene->FirstRoot()->FindComponent<GameplayScope>();
}

}  // namespace Kavu::Testing::Integration
