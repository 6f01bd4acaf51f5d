#include "content/scenes/GameScenes.h"

#include <string>

#include "content/scenes/GameplayScene.h"
#include "platform/engine/Scene.h"
#include "platform/scenes/SceneLoading.h"

namespace Kavu::Content::Scenes {

void RegisterGameScenes() {
    Platform::Scenes::SceneLoading::RegisterScene({std::string(GameplaySceneName), &BuildGameplayScene});
    Platform::Scenes::SceneLoading::RegisterScene({std::string(HorrorGameplaySceneName), &BuildHorrorGameplayScene});
    for (const char* name :
         {"SafeSpaceScene", "IndustrialGameplayScene", "HospitalStreetScene", "HospitalWardScene"}) {
        const std::string rootName = name;
        Platform::Scenes::SceneLoading::RegisterScene(
            {name, [rootName](Platform::Engine::Scene& scene) { scene.CreateChild(rootName); }});
    }
}

}  // namespace Kavu::Content::Scenes
