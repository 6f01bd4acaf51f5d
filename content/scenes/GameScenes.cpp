/*
 * Gives the scene loader six pairs of name and builder, so that a scene asked for by name is
 * filled by the function registered with it.
 */
#include "content/scenes/GameScenes.h"

#include <string>

#include "content/Content.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/HospitalStreetScene.h"
#include "content/scenes/HospitalWardScene.h"
#include "content/scenes/SafeSpaceScene.h"
#include "platform/engine/Scene.h"
#include "platform/scenes/SceneLoading.h"

namespace Kavu::Content::Scenes {

void RegisterGameScenes() {
    // The loader receives a std::string copy of the name, not a view of the constant.
    Platform::Scenes::SceneLoading::RegisterScene({std::string(GameplaySceneName), &BuildGameplayScene});
    Platform::Scenes::SceneLoading::RegisterScene({std::string(HorrorGameplaySceneName), &BuildHorrorGameplayScene});
    Platform::Scenes::SceneLoading::RegisterScene(
        {std::string(IndustrialGameplaySceneName), &BuildIndustrialGameplayScene});
    Platform::Scenes::SceneLoading::RegisterScene({std::string(HospitalStreetSceneName), &BuildHospitalStreetScene});
    // The two names differ here: BuildSafeSpaceScene fills what is loaded as HubSceneName.
    Platform::Scenes::SceneLoading::RegisterScene({std::string(Content::HubSceneName), &BuildSafeSpaceScene});
    Platform::Scenes::SceneLoading::RegisterScene({std::string(HospitalWardSceneName), &BuildHospitalWardScene});
}

}  // namespace Kavu::Content::Scenes
