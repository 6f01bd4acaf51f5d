#include "content/Content.h"

#include "content/animators/AnimatorControllers.h"
#include "content/items/ItemGroups.h"
#include "content/scenes/ApplicationScene.h"
#include "content/scenes/GameScenes.h"

namespace Kavu::Content {

void RegisterAll(Platform::Engine::HeadlessEngine&) {
    Scenes::RegisterApplicationScene();
    Scenes::RegisterGameScenes();
    Items::RegisterItemGroups();
    Animators::RegisterAnimatorOverrides();
}

}  // namespace Kavu::Content
