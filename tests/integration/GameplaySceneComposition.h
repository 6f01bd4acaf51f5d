#pragma once

#include <memory>
#include <vector>

#include "content/scenes/GameplayGroups.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "platform/di/ContainerScope.h"

namespace Kavu::Testing::Integration {

// Builds the content's episode scene as the scene loader does, under `application`, listing the content's group
// templates and `extraGroups`. An extra template takes the place of the content's template of its key, so a test
// can stand in for a group that content already fills. Returns the scene's scope.
std::shared_ptr<Brask::Gameplay::Installations::GameplayScope> ComposeGameplayScene(
    const std::shared_ptr<Platform::DI::ContainerScope>& application,
    std::vector<Content::Scenes::GameplayGroupTemplate> extraGroups);

}  // namespace Kavu::Testing::Integration
