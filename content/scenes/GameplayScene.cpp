/*
 * Assembles the episode scenes: spawners, cameras, screens, sounds and then the scope that takes
 * the spawners. BuildEpisodeScene holds the common course and receives its group templates by
 * value; the ordinary and the boss episodes differ in the table they pass and in the scenery added
 * afterwards. The camera, screen and sound functions are shared with the hospital street scene,
 * which calls them on its own root. Parts come before the controller that points to them, since
 * the pointers are handed over in the lambda that configures it.
 */
#include "content/persons/PlayerTemplates.h"
#include "content/scenes/GameplayScene.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "app/audio/controllers/AudioItemController.h"
#include "app/audio/music/MusicController.h"
#include "app/audio/sounds/kinds/teleport/TeleportSoundController.h"
#include "app/texts/TextKey.h"
#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/ScreenController.h"
#include "app/ui/texts/KavuTextController.h"
#include "content/scenes/GameplayGroups.h"
#include "content/scenes/SceneParts.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/GameplayCameraController.h"
#include "gameplay/scene/audio/AtmosphereSoundController.h"
#include "gameplay/scene/audio/FightingSoundController.h"
#include "gameplay/scene/audio/HoboSoundController.h"
#include "gameplay/scene/audio/PadlockSoundController.h"
#include "gameplay/scene/audio/PainSoundController.h"
#include "gameplay/scene/audio/RunnerSoundController.h"
#include "gameplay/scene/audio/ScorpionSoundController.h"
#include "gameplay/scene/game_over/GameOverScreenController.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/scene/installations/GameplaySpawnersController.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "timing/input/controllers/CanvasUserInputController.h"

namespace Kavu::Content::Scenes {
namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace Gameplay = Kavu::Brask::Gameplay;
using Gameplay::Audio::AtmosphereSoundKind;
using Gameplay::Audio::FightingSoundKind;
using Gameplay::Audio::HoboSoundKind;
using Gameplay::Audio::PadlockSoundKind;
using Gameplay::Audio::PainSoundKind;
using Gameplay::Audio::RunnerSoundKind;
using Gameplay::Audio::ScorpionSoundKind;
using Gameplay::Cameras::CameraKind;
using MusicKind = App::Audio::Music::MusicKind;
using TeleportSoundKind = App::Audio::Sounds::Kinds::Teleport::TeleportSoundKind;

namespace {

using Items::Blip;

}  // namespace

// Seven controllers are made here and the callback adds the rest: AddEpisodeCharacterSounds brings
// two, for nine in all, while the street's giant sounds bring one, for eight. A table row pairs a
// sound kind with the length of its clip in seconds.
void AddGameplaySounds(Eng::SceneObject& root, const std::function<void(Eng::SceneObject& audio)>& characterSounds) {
    const auto audio = root.CreateChild("Audio");
    // The game-over clip's end is when a death takes the run's score and keys.
    AddSoundController<App::Audio::Music::MusicController, MusicKind>(*audio, "Music",
                                                                      {{MusicKind::GameOver, 4.0f},
                                                                       {MusicKind::EasyEpisode, 120.0f},
                                                                       {MusicKind::HardEpisode, 120.0f},
                                                                       {MusicKind::ScorpionEpisode, 120.0f},
                                                                       {MusicKind::GiantEpisode, 120.0f}},
                                                                      App::Audio::Providers::AudioKind::Music);
    // From here on the audio kind is left out, so AddSoundController's own default applies; the
    // music above is the one set that names it.
    AddSoundController<App::Audio::Sounds::Kinds::Teleport::TeleportSoundController, TeleportSoundKind>(
        *audio, "TeleportSound", {{TeleportSoundKind::Teleport, 1.0f}});
    AddSoundController<Gameplay::Audio::PadlockSoundController, PadlockSoundKind>(*audio, "PadlockSound",
                                                                                  {{PadlockSoundKind::TurnKey, Blip},
                                                                                   {PadlockSoundKind::InsertKey, Blip},
                                                                                   {PadlockSoundKind::Unlock, Blip},
                                                                                   {PadlockSoundKind::Dissolve, Blip}});
    AddSoundController<Gameplay::Audio::FightingSoundController, FightingSoundKind>(
        *audio, "FightingSound",
        {{FightingSoundKind::Hit, 0.5f},
         {FightingSoundKind::BloodyHit, 0.5f},
         {FightingSoundKind::BiteNeck, 0.5f},
         {FightingSoundKind::DodgeAttack, 0.5f}});
    AddSoundController<Gameplay::Audio::PainSoundController, PainSoundKind>(*audio, "PainSound",
                                                                            {{PainSoundKind::PlayerBody, 0.5f}});
    // KeyFound stays well under the 1 s before the next key can be found.
    AddSoundController<Gameplay::Audio::RunnerSoundController, RunnerSoundKind>(
        *audio, "RunnerSound", {{RunnerSoundKind::KeyFound, Blip}, {RunnerSoundKind::DropKey, Blip}});
    // An empty std::function would throw std::bad_function_call here, with six controllers already
    // made. A scene without character sounds has to pass a function that does nothing.
    characterSounds(*audio);
    AddSoundController<Gameplay::Audio::AtmosphereSoundController, AtmosphereSoundKind>(
        *audio, "AtmosphereSound",
        {{AtmosphereSoundKind::Tension, 3.0f},
         {AtmosphereSoundKind::Electric, 2.0f},
         {AtmosphereSoundKind::TimerSlow, 1.0f},
         {AtmosphereSoundKind::TimerFast, 1.0f},
         {AtmosphereSoundKind::ScorpionRageLong, 3.0f},
         {AtmosphereSoundKind::ScorpionLand, 1.0f}});
}

// `kinds` should name a kind once: a repeated one would give a second preset with the same name
// and kind, and None is not filtered out here. The loop collects the presets' item controllers, so
// that the rig's controller can be given the whole list afterwards.
void AddGameplayCameras(Eng::SceneObject& root, const std::vector<CameraKind>& kinds) {
    root.CreateChild("CameraBrain")->AddComponent<Platform::Cameras::CameraBrain>();
    const auto rig = root.CreateChild("Cameras");
    std::vector<std::shared_ptr<Gameplay::Cameras::RunnerCameraItemController>> items;
    for (const auto kind : kinds) {
        const auto preset = rig->CreateChild(Platform::Text::EnumName(kind) + "Camera");
        preset->AddComponent<Platform::Cameras::VirtualCamera>();
        items.push_back(preset->AddComponent<Gameplay::Cameras::RunnerCameraItemController>(
            [kind](Gameplay::Cameras::RunnerCameraItemController& item) { item._cameraKind = kind; }));
    }
    rig->AddComponent<Gameplay::Cameras::GameplayCameraController>(
        [&](Gameplay::Cameras::GameplayCameraController& controller) {
            // Assigning by range converts element by element, so the controller's list may hold
            // another pointer type than `items`.
            controller._cameraItems.assign(items.begin(), items.end());
        });
}

// Creation order decides what lies on top, and the cover ends this function. A scene with screens
// of its own therefore adds them to `root` before this call, as the street does with its end
// screen; added later, they would lie over the cover.
void AddGameplayScreens(Eng::SceneObject& root) {
    const auto canvas = root.CreateChild("GameplayCanvas");
    const auto tapZone = canvas->CreateChild("TapZone")->AddComponent<Platform::UI::Button>();
    canvas->AddComponent<Gameplay::Timings::Input::Controllers::CanvasUserInputController>(
        [&](Gameplay::Timings::Input::Controllers::CanvasUserInputController& controller) {
            controller._buttons = {{tapZone}};
        });

    // Transparent until a death shows it.
    const auto gameOver = root.CreateChild("GameOverScreen");
    gameOver->AddComponent<Platform::UI::UiGroup>()->SetAlpha(0.0f);
    const auto headline = gameOver->CreateChild("GameOverText");
    // The headline and the try-again part below have groups of their own, so their alpha can be
    // set apart from the whole screen's. Only the outer group is set to 0 here.
    headline->AddComponent<Platform::UI::UiGroup>();
    headline->AddComponent<Platform::UI::TextLabel>();
    const auto text = headline->AddComponent<App::UI::Texts::KavuTextController>(
        [](App::UI::Texts::KavuTextController& controller) { controller._key = App::Texts::TextKey::Wasted; });
    const auto tryAgain = gameOver->CreateChild("TryAgainScreen");
    tryAgain->AddComponent<Platform::UI::UiGroup>();
    const auto tryAgainScreen = tryAgain->AddComponent<App::UI::Screens::ScreenController>();
    const auto yes = AddButton(*tryAgain, "YesButton");
    const auto no = AddButton(*tryAgain, "NoButton");
    gameOver->AddComponent<Gameplay::GameOver::GameOverScreenController>(
        [&](Gameplay::GameOver::GameOverScreenController& controller) {
            controller._noButton = no;
            controller._yesButton = yes;
            controller._gameOverText = text;
            controller._tryAgainScreen = tryAgainScreen;
        });

    // Last, so that it covers everything; opaque from its wake.
    const auto cover = root.CreateChild("FadingScreen");
    cover->AddComponent<Platform::UI::UiGroup>();
    cover->AddComponent<Gameplay::UI::Fading::FadingScreenController>();
}

namespace {

void AddEpisodeCharacterSounds(Eng::SceneObject& audio) {
    AddSoundController<Gameplay::Audio::ScorpionSoundController, ScorpionSoundKind>(
        audio, "ScorpionSound", {{ScorpionSoundKind::Rage, 1.0f}, {ScorpionSoundKind::Disappointment, 1.0f}});
    AddSoundController<Gameplay::Audio::HoboSoundController, HoboSoundKind>(
        audio, "HoboSound",
        {{HoboSoundKind::FemaleRage, 1.0f},
         {HoboSoundKind::FemaleDisappointment, 1.0f},
         {HoboSoundKind::MonsterRage, 1.0f},
         {HoboSoundKind::MonsterDisappointment, 1.0f},
         {HoboSoundKind::BifaceDisappointment, 1.0f},
         {HoboSoundKind::BifaceRage, 1.0f}});
}

// The episode scene over `groups`.
void BuildEpisodeScene(Eng::Scene& scene, std::vector<GameplayGroupTemplate> groups) {
    const auto root = scene.CreateChild("GameplayScope");
    // `groups` is this function's own copy, so moving it out leaves the caller's table as it was.
    // The move gives up its contents: the lambda can run just once, and nothing below may read
    // `groups`.
    const auto spawners = root->AddComponent<Gameplay::Installations::GameplaySpawnersController>(
        [&groups](Gameplay::Installations::GameplaySpawnersController& controller) {
            controller._spawnerGroupScopes = std::move(groups);
        });
    AddGameplayCameras(*root, EveryCameraKind());
    AddGameplayScreens(*root);
    AddGameplaySounds(*root, &AddEpisodeCharacterSounds);
    // The scope gets the spawners controller by pointer, which is why that one was kept from the
    // first step.
    root->AddComponent<Gameplay::Installations::GameplayScope>(
        [&](Gameplay::Installations::GameplayScope& scope) { scope._gameplaySpawnersController = spawners; });
}

// The shared groups with the player's in place of the shared one: a boss episode shows no keys, no score and no
// bar tutorial.
std::vector<GameplayGroupTemplate> BossEpisodeGroupTemplates() {
    // `auto` drops the reference and makes a copy. With `auto&` the boss player would go into the
    // shared table, and ordinary episodes built later would get it too.
    auto groups = GameplayGroupTemplates();
    // The put works by key: a copy that already has the player's group keeps its length, and one
    // without it grows by one. Either way the scene lists a single player group, as a key listed
    // twice would fail its composition.
    PutGroupTemplate(groups, Persons::PlayerGroupTemplate(
                                 Persons::BossEpisodePlayerSpawnerTemplate(Persons::OrdinaryPlayerItemTemplate())));
    return groups;
}

// Each part becomes a child with a bare renderer, under one object called `name`. The strings are
// read during the call only, so passing a braced list of literals is enough.
void AddScenery(Eng::SceneObject& root, const char* name, std::initializer_list<const char*> parts) {
    const auto scenery = root.CreateChild(name);
    for (const char* part : parts) {
        scenery->CreateChild(part)->AddComponent<Eng::Renderer>();
    }
}

}  // namespace

// A preset for every kind: the reactions switch among nearly all of them, and a missing one fails the switch.
std::vector<CameraKind> EveryCameraKind() {
    // The list is read from the enum itself, so a kind added to CameraKind gets its preset without
    // a change here. None has to be dropped at this point, because AddGameplayCameras would make a
    // camera for it like for any other kind.
    std::vector<CameraKind> kinds;
    for (const auto& member : Platform::Text::EnumMembers<CameraKind>()) {
        if (member.value != CameraKind::None) {
            kinds.push_back(member.value);
        }
    }
    return kinds;
}

// The shared table comes back by reference and is copied into the parameter at this call. The
// scene thus has the groups registered so far; one put into the table later reaches the next scene
// built, not this one.
void BuildGameplayScene(Eng::Scene& scene) {
    BuildEpisodeScene(scene, GameplayGroupTemplates());
}

void BuildHorrorGameplayScene(Eng::Scene& scene) {
    BuildGameplayScene(scene);
    // The episode builder creates one root, so in a scene that was empty before, FirstRoot is the
    // GameplayScope object. The scenery comes after the scope component, which is given no pointer
    // to it.
    AddScenery(*scene.FirstRoot(), "HorrorScenery", {"Fog", "Moon"});
}

void BuildIndustrialGameplayScene(Eng::Scene& scene) {
    BuildEpisodeScene(scene, BossEpisodeGroupTemplates());
    AddScenery(*scene.FirstRoot(), "IndustrialScenery", {"Smog", "Floodlights"});
}

}  // namespace Kavu::Content::Scenes
