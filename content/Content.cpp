/*
 * Gathers the registration of the game's scenes, persons, items and animators behind a single
 * call.
 */
#include "content/Content.h"

#include "content/animators/AnimatorControllers.h"
#include "content/items/ItemGroups.h"
#include "content/persons/HoboTemplates.h"
#include "content/persons/PlayerTemplates.h"
#include "content/scenes/ApplicationScene.h"
#include "content/scenes/GameScenes.h"

namespace Kavu::Content {

void RegisterAll(Platform::Engine::HeadlessEngine&) {
    Scenes::RegisterApplicationScene();
    Scenes::RegisterGameScenes();
    Persons::RegisterPlayerGroup();
    Persons::RegisterEnemyGroup();
    Items::RegisterItemGroups();
    // Asking for the six characters' controllers here also builds any that do not exist yet.
    Animators::RegisterAnimatorOverrides();
}

}  // namespace Kavu::Content
