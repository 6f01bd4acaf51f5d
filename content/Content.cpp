#include "content/Content.h"

#include "content/animators/AnimatorControllers.h"
#include "content/persons/PlayerTemplates.h"
#include "content/scenes/ApplicationScene.h"
#include "content/scenes/GameScenes.h"

namespace Kavu::Content {

void RegisterAll(Platform::Engine::HeadlessEngine&) {
    Scenes::RegisterApplicationScene();
    Persons::RegisterPlayerGroup();
    Scenes::RegisterGameScenes();
    Animators::RegisterAnimatorOverrides();
}

}  // namespace Kavu::Content
