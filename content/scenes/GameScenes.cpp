#include "content/scenes/GameScenes.h"

#include <string>

#include "content/Content.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/HospitalWardScene.h"
#include "content/scenes/SafeSpaceScene.h"
#include "platform/engine/Scene.h"
#include "platform/scenes/SceneLoading.h"

namespace Kavu::Content::Scenes {

void RegisterGameScenes() {
    Platform::Scenes::SceneLoading::RegisterScene({std::string(GameplaySceneName), &BuildGameplayScene});
    Platform::Scenes::SceneLoading::RegisterScene({std::string(HorrorGameplaySceneName), &BuildHorrorGameplayScene});
    Platform::Scenes::SceneLoading::RegisterScene(
        {std::string(IndustrialGameplaySceneName), &BuildIndustrialGameplayScene});
    Platform::Scenes::SceneLoading::RegisterScene({std::string(Content::HubSceneName), &BuildSafeSpaceScene});
    Platform::Scenes::SceneLoading::RegisterScene({std::string(HospitalWardSceneName), &BuildHospitalWardScene});
    for (const char* name : {"HospitalStreetScene"}) {
        const std::string rootName = name;
        Platform::Scenes::SceneLoading::RegisterScene(
            {name, [rootName](Platform::Engine::Scene& scene) { scene.CreateChild(rootName); }});
    }
}

}  // namespace Kavu::Content::Scenes
