/*
 * Builds the hospital ward: cameras, a monitor with its sounds, the player and the girl, the
 * controller that joins those two, and the screens. The helpers create their objects under the
 * root they are given, and AddPlayer and AddGirl return the scopes they add, which
 * BuildHospitalWardScene passes to the ward's controller. The player and the girl thus have scopes
 * on their own objects, while the ward's scope goes on the root at the very end.
 */
#include "content/scenes/HospitalWardScene.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ui/buttons/KavuButtonController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/items/ItemParts.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "gameplay/scene/ui/intro_text/IntroTextScreenController.h"
#include "platform/animation/Animator.h"
#include "platform/cameras/Camera.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "scenes/hospital_ward/HospitalWardCameraController.h"
#include "scenes/hospital_ward/HospitalWardController.h"
#include "scenes/hospital_ward/HospitalWardScope.h"
#include "scenes/hospital_ward/HospitalWardSoundController.h"
#include "scenes/hospital_ward/HospitalWardUIController.h"
#include "scenes/hospital_ward/persons/HospitalWardGirlAnimationSoundController.h"
#include "scenes/hospital_ward/persons/HospitalWardGirlScope.h"
#include "scenes/hospital_ward/persons/HospitalWardPlayerScope.h"

namespace Kavu::Content::Scenes {

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Ward = Kavu::Brask::HospitalWard;
using Items::Clip;
using Ward::HospitalWardCameraKind;

void AddCameras(Eng::SceneObject& root) {
    const auto main = root.CreateChild("MainCamera");
    main->AddComponent<Platform::Cameras::Camera>([](Platform::Cameras::Camera& camera) { camera.isMain = true; });
    // The ward makes its own main camera and puts the brain on the same object, whereas
    // AddGameplayCameras makes a brain with no Camera beside it.
    main->AddComponent<Platform::Cameras::CameraBrain>();
    const auto rig = root.CreateChild("Cameras");
    std::vector<std::shared_ptr<Ward::HospitalWardCameraItemController>> items;
    // Every preset sets its priority as it wakes, and the brain breaks the tie for the last one written: the
    // standard view, last, is the scene's starting view.
    for (const auto kind : {HospitalWardCameraKind::Window, HospitalWardCameraKind::SurgeryInstruments,
                            HospitalWardCameraKind::Standard}) {
        // The child's name comes from the enum: Window gives WindowCamera, Standard gives
        // StandardCamera. Renaming a kind therefore renames its object.
        const auto preset = rig->CreateChild(Platform::Text::EnumName(kind) + "Camera");
        preset->AddComponent<Platform::Cameras::VirtualCamera>();
        items.push_back(preset->AddComponent<Ward::HospitalWardCameraItemController>(
            [kind](Ward::HospitalWardCameraItemController& item) { item._cameraKind = kind; }));
    }
    // The rig's controller is added after the loop, when the list of three items is complete.
    rig->AddComponent<Ward::HospitalWardCameraController>([&](Ward::HospitalWardCameraController& controller) {
        controller._cameraItems.assign(items.begin(), items.end());
    });
}

// The scope is returned because HospitalWardController needs it. The animator has its controller
// set before the scope is added.
std::shared_ptr<Ward::Persons::HospitalWardPlayerScope> AddPlayer(Eng::SceneObject& root) {
    const auto player = root.CreateChild("HospitalWardPlayer");
    player->AddComponent<Platform::Animation::Animator>()->SetController(
        Animators::HospitalWardPlayerAnimatorController());
    return player->AddComponent<Ward::Persons::HospitalWardPlayerScope>();
}

// Unlike the player, the girl also gets a positionable controller, a speaker and talk sounds.
std::shared_ptr<Ward::Persons::HospitalWardGirlScope> AddGirl(Eng::SceneObject& root) {
    const auto girl = root.CreateChild("HospitalWardGirl");
    girl->AddComponent<Brask::Gameplay::PositionableController>();
    girl->AddComponent<Platform::Animation::Animator>()->SetController(Animators::HospitalWardGirlAnimatorController());
    Items::AddSpeaker(*girl);
    girl->AddComponent<Ward::Persons::HospitalWardGirlAnimationSoundController>(
        [](Ward::Persons::HospitalWardGirlAnimationSoundController& voice) {
            // Three clips, each made from a name and a length in seconds, so the talk lines last
            // 3, 4 and 2.5 seconds.
            voice.talkSounds = {Clip("GirlTalk1", 3.0f), Clip("GirlTalk2", 4.0f), Clip("GirlTalk3", 2.5f)};
        });
    return girl->AddComponent<Ward::Persons::HospitalWardGirlScope>();
}

void AddMonitor(Eng::SceneObject& root) {
    const auto monitor = root.CreateChild("Monitor");
    Items::AddSpeaker(*monitor);
    monitor->AddComponent<Ward::HospitalWardSoundController>([](Ward::HospitalWardSoundController& sound) {
        sound.beepSound = Clip("Beep", 1.0f);
        sound.helpSound = Clip("Help", 2.5f);
    });
}

// The canvas comes first and the cover after it, both as children of the root. A new screen
// belongs between them, or it would lie over the cover.
void AddScreens(Eng::SceneObject& root) {
    const auto canvas = root.CreateChild("Canvas");
    const auto skip = canvas->CreateChild("SkipButton");
    const auto button = skip->AddComponent<Platform::UI::Button>();
    // This button has a click sound and so gets a speaker on its own object; the fatal-error
    // screen's replay button has neither.
    Items::AddSpeaker(*skip);
    const auto skipButton = skip->AddComponent<Brask::Application::UI::Buttons::KavuButtonController>(
        [&](Brask::Application::UI::Buttons::KavuButtonController& controller) {
            controller._button = button;
            controller._clickSound = Clip("Click", Items::Blip);
        });
    canvas->AddComponent<Ward::HospitalWardUIController>(
        [&](Ward::HospitalWardUIController& ui) { ui.skipButton = skipButton; });

    const auto intro = canvas->CreateChild("IntroText");
    // The label gets no text here; the intro controller holds the pointer to it.
    const auto text = intro->AddComponent<Platform::UI::TextLabel>();
    intro->AddComponent<Brask::Gameplay::UI::IntroText::IntroTextScreenController>(
        [&](Brask::Gameplay::UI::IntroText::IntroTextScreenController& controller) { controller._text = text; });

    // Last, so that it covers everything; opaque from its wake, lifted by the scenario's first step.
    const auto cover = root.CreateChild("FadingScreen");
    cover->AddComponent<Platform::UI::UiGroup>();
    cover->AddComponent<Brask::Gameplay::UI::Fading::FadingScreenController>();
}

}  // namespace

void BuildHospitalWardScene(Eng::Scene& scene) {
    const auto root = scene.CreateChild("HospitalWardScope");
    AddCameras(*root);
    AddMonitor(*root);
    const auto player = AddPlayer(*root);
    const auto girl = AddGirl(*root);
    // The player and the girl have to exist by now: the lambda copies their scope pointers into
    // the controller.
    root->AddComponent<Ward::HospitalWardController>([&](Ward::HospitalWardController& ward) {
        ward.playerScope = player;
        ward.girlScope = girl;
    });
    // Called after the other children are made, so that the cover is the root's last child.
    AddScreens(*root);
    root->AddComponent<Ward::HospitalWardScope>();
}

}  // namespace Kavu::Content::Scenes
