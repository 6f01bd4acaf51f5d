#include "content/scenes/HospitalStreetScene.h"

#include <algorithm>
#include <vector>

#include "app/texts/TextKey.h"
#include "app/ui/screens/ScreenController.h"
#include "content/persons/PlayerTemplates.h"
#include "content/scenes/GameplayGroups.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/SceneParts.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/scene/audio/GiantSoundController.h"
#include "gameplay/scene/installations/GameplaySpawnersController.h"
#include "gameplay/scene/ui/the_end/TheEndScreenController.h"
#include "platform/engine/LightningEffect.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "scenes/hospital_street/installations/HospitalStreetScope.h"
#include "scenes/hospital_street/thunder_and_lightning/controllers/ThunderAndLightningController.h"

namespace Kavu::Content::Scenes {

namespace {

namespace Eng = Platform::Engine;
namespace Gameplay = Brask::Gameplay;
using Gameplay::Audio::GiantSoundKind;
using Gameplay::Cameras::CameraKind;
using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;

// Every group the episode scenes list, but the player's: the street's player comes into play only at the girl's
// call and runs silently, and no keys or score are shown in the street.
std::vector<GameplayGroupTemplate> HospitalStreetGroupTemplates() {
    std::vector<GameplayGroupTemplate> groups = GameplayGroupTemplates();
    groups.erase(
        std::remove_if(groups.begin(), groups.end(),
                       [](const GameplayGroupTemplate& group) { return group.Key() == SpawnerGroupKey::Player; }),
        groups.end());
    groups.push_back(Persons::PlayerGroupTemplate(
        Persons::BossEpisodePlayerSpawnerTemplate(Persons::HospitalStreetPlayerItemTemplate())));
    return groups;
}

void AddGiantSounds(Eng::SceneObject& audio) {
    AddSoundController<Gameplay::Audio::GiantSoundController, GiantSoundKind>(
        audio, "GiantSound",
        {{GiantSoundKind::Rage, 1.0f}, {GiantSoundKind::Run, 1.0f}, {GiantSoundKind::Disappointment, 1.0f}});
}

// Hidden until the won fight shows it.
void AddTheEndScreen(Eng::SceneObject& root) {
    const auto screen = root.CreateChild("TheEndScreen");
    screen->AddComponent<Platform::UI::UiGroup>()->SetAlpha(0.0f);
    screen->AddComponent<Brask::Application::UI::Screens::ScreenController>();
    AddTextController(*screen, "TheEndText")->_key = Brask::Application::Texts::TextKey::TheEnd;
    const auto continueButton = AddButton(*screen, "ContinueButton", true);
    continueButton->_text->_key = Brask::Application::Texts::TextKey::Continue;
    screen->AddComponent<Gameplay::UI::TheEnd::TheEndScreenController>(
        [&](Gameplay::UI::TheEnd::TheEndScreenController& controller) { controller._continueButton = continueButton; });
}

// The street's sky. No scope of the street composes its strike loop, so it stays dark; its component is there for
// a scope that does.
void AddLightning(Eng::SceneObject& root) {
    const auto sky = root.CreateChild("Lightning");
    sky->AddComponent<Eng::LightningEffect>();
    sky->AddComponent<Brask::HospitalStreet::ThunderAndLightning::Controllers::ThunderAndLightningController>();
}

}  // namespace

void BuildHospitalStreetScene(Eng::Scene& scene) {
    const auto root = scene.CreateChild("HospitalStreetScope");
    const auto spawners = root->AddComponent<Gameplay::Installations::GameplaySpawnersController>(
        [](Gameplay::Installations::GameplaySpawnersController& controller) {
            controller._spawnerGroupScopes = HospitalStreetGroupTemplates();
        });
    AddGameplayCameras(*root, EveryCameraKind());
    AddTheEndScreen(*root);
    AddLightning(*root);
    // Last of the screens: the cover stays on top of the end screen.
    AddGameplayScreens(*root);
    AddGameplaySounds(*root, &AddGiantSounds);
    root->AddComponent<Brask::HospitalStreet::Installations::HospitalStreetScope>(
        [&](Brask::HospitalStreet::Installations::HospitalStreetScope& scope) {
            scope._gameplaySpawnersController = spawners;
        });
}

}  // namespace Kavu::Content::Scenes
