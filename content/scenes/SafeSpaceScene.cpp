/*
 * Builds the hub scene as one object tree under a single root, helper by helper, with no state
 * kept between them. Each helper makes child objects and their components first, then adds the
 * controller that ties them together and fills its fields in the callback given to AddComponent.
 * Most of those callbacks capture locals by reference, so they are valid only while their helper
 * runs. Menus are assembled from smaller pieces (screens, labels, bars, episode slots) that return
 * the component their owner needs. Sibling order matters on the canvas, and the scope goes on the
 * root after everything else.
 */
#include "content/scenes/SafeSpaceScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/audio/music/MusicController.h"
#include "app/audio/sounds/kinds/teleport/TeleportSoundController.h"
#include "app/scores/ScoreDisplayController.h"
#include "app/ui/bars/BarController.h"
#include "app/ui/screens/ScreenController.h"
#include "app/ui/sliders/KavuSlider.h"
#include "app/ui/texts/KavuTextController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/items/ItemParts.h"
#include "content/persons/PlayerTemplates.h"
#include "content/safe_spaces/TvSetTemplates.h"
#include "content/scenes/SceneParts.h"
#include "gameplay/positioning/SafeSpaceRootMotionController.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "platform/animation/Animator.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "scenes/safe_spaces/audio/sounds/SafeSpaceSoundController.h"
#include "scenes/safe_spaces/cameras/SafeSpaceCameraController.h"
#include "scenes/safe_spaces/installations/SafeSpaceScope.h"
#include "scenes/safe_spaces/menus/main/controllers/MainMenuController.h"
#include "scenes/safe_spaces/menus/play_blocks/EpisodePlayButtonController.h"
#include "scenes/safe_spaces/menus/settings/controllers/SettingsMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/details/UpgradeDetailsMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/list/UpgradeListMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/list/UpgradeButtonController.h"
#include "scenes/safe_spaces/players/CanController.h"
#include "scenes/safe_spaces/vending_machines/VendingMachineController.h"

namespace Kavu::Content::Scenes {

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace Hub = Kavu::Brask::SafeSpaces;
using App::Audio::Providers::AudioKind;
using Hub::Audio::Sounds::SafeSpaceSoundKind;
using Hub::Cameras::SafeSpaceCameraKind;
using MusicKind = App::Audio::Music::MusicKind;
using TeleportSoundKind = App::Audio::Sounds::Kinds::Teleport::TeleportSoundKind;
using TemplatePtr = std::shared_ptr<const Platform::Scenes::Template>;

// The brain gets an object of its own beside the rig, while the presets are children of the rig,
// whose controller is added last because it takes the finished list of items.
void AddCameras(Eng::SceneObject& root) {
    root.CreateChild("CameraBrain")->AddComponent<Platform::Cameras::CameraBrain>();
    const auto rig = root.CreateChild("Cameras");
    std::vector<std::shared_ptr<Hub::Cameras::SafeSpaceCameraItemController>> items;
    // This order is also the order of `_cameraItems`. A new kind needs an entry here, or the
    // controller gets no preset for it.
    for (const auto kind : {SafeSpaceCameraKind::Standard, SafeSpaceCameraKind::Can, SafeSpaceCameraKind::Upgrades,
                            SafeSpaceCameraKind::TvSet}) {
        // The object's name comes from the kind, so Standard gives "StandardCamera" and TvSet
        // gives "TvSetCamera".
        const auto preset = rig->CreateChild(Platform::Text::EnumName(kind) + "Camera");
        preset->AddComponent<Platform::Cameras::VirtualCamera>();
        // The kind is captured by value, so each item keeps the one of its own pass through the
        // loop. It is the only field that tells the four items apart.
        items.push_back(preset->AddComponent<Hub::Cameras::SafeSpaceCameraItemController>(
            [kind](Hub::Cameras::SafeSpaceCameraItemController& item) { item._cameraKind = kind; }));
    }
    // Assigning from iterators converts pointer by pointer, so the field's element type need not
    // be the same as that of `items`.
    rig->AddComponent<Hub::Cameras::SafeSpaceCameraController>(
        [&](Hub::Cameras::SafeSpaceCameraController& c) { c._cameraItems.assign(items.begin(), items.end()); });
}

// Each controller sits on its own child of "Audio" with its own speaker, so the three sets of
// sounds share no audio source. Clips are named after their kinds, which makes renaming an
// enumerator a change of clip name too.
void AddSounds(Eng::SceneObject& root) {
    const auto audio = root.CreateChild("Audio");
    // The audio kind is passed explicitly because AddSoundController falls back to Sound; without
    // it the music's speaker would be marked as a sound.
    AddSoundController<App::Audio::Music::MusicController, MusicKind>(*audio, "Music", {{MusicKind::SafeSpace, 120.0f}},
                                                                      AudioKind::Music);
    // The three rows become three entries in this order, for instance Drink with a clip named
    // "Drink" of 2 seconds.
    AddSoundController<Hub::Audio::Sounds::SafeSpaceSoundController, SafeSpaceSoundKind>(
        *audio, "SafeSpaceSound",
        {{SafeSpaceSoundKind::StandUp, 1.0f}, {SafeSpaceSoundKind::Drink, 2.0f}, {SafeSpaceSoundKind::SitDown, 1.0f}});
    AddSoundController<App::Audio::Sounds::Kinds::Teleport::TeleportSoundController, TeleportSoundKind>(
        *audio, "TeleportSound", {{TeleportSoundKind::Teleport, 1.0f}});
}

// A dropped can falls under the machine and lies there until the machine removes it.
TemplatePtr DroppedCanTemplate(const std::string& name) {
    // The build step adds nothing, so a can made from this template gets no components or children
    // from it. The three colours differ only by template name.
    static const auto build = [](Eng::SceneObject&) {};
    return Platform::Scenes::Templates::Register({name, build});
}

// The machine holds templates of cans to be dropped, unlike the character's hand, which holds can
// objects that exist from the start.
void AddVendingMachine(Eng::SceneObject& root) {
    const auto machine = root.CreateChild("VendingMachine");
    machine->Transform().SetLocalPosition({1.5f, 0.0f, 0.5f});
    AddSpeaker(*machine, AudioKind::Sound);
    const auto spawner = machine->CreateChild("CanSpawner");
    // The offset is relative to the machine. With no rotation or scale set here, the spawner lies
    // at (1.5, 0.4, 0.8) in the root's space: 1.5 + 0, 0 + 0.4 and 0.5 + 0.3.
    spawner->Transform().SetLocalPosition({0.0f, 0.4f, 0.3f});
    machine->AddComponent<Hub::VendingMachines::VendingMachineController>(
        [&](Hub::VendingMachines::VendingMachineController& c) {
            c._canSpawner = spawner;
            c._redCan = DroppedCanTemplate("RedDroppedCan");
            c._blueCan = DroppedCanTemplate("BlueDroppedCan");
            c._greenCan = DroppedCanTemplate("GreenDroppedCan");
            c._canSound = Items::Clip("CanDrop", 0.5f);
        });
}

// The animator, the root motion and the can controller all sit on the player object itself, and
// the cans hang under its hand so that they follow the hand's transform.
void AddCharacter(Eng::SceneObject& root) {
    const auto player = root.CreateChild("Player");
    player->AddComponent<Platform::Animation::Animator>()->SetController(
        Animators::SafeSpacePlayerAnimatorController());
    player->AddComponent<Brask::Gameplay::SafeSpaceRootMotionController>();
    const auto hand = player->CreateChild("Hand");
    const auto red = hand->CreateChild("RedCan");
    const auto blue = hand->CreateChild("BlueCan");
    const auto green = hand->CreateChild("GreenCan");
    // The three fields take objects of one type, so a swapped colour would still compile; keep
    // each field matched to the child of the same name.
    player->AddComponent<Hub::Players::CanController>([&](Hub::Players::CanController& c) {
        c._redCan = red;
        c._blueCan = blue;
        c._greenCan = green;
    });
    Persons::AddTeleports(*player);
}

// Turns an existing object into a screen instead of making a child, so the caller creates and
// names the object first.
std::shared_ptr<App::UI::Screens::ScreenController> AddScreen(Eng::SceneObject& object) {
    object.AddComponent<Platform::UI::UiGroup>();
    return object.AddComponent<App::UI::Screens::ScreenController>();
}

// A bare label with no text controller, unlike AddTextController: the owner receives the TextLabel
// itself to write into.
std::shared_ptr<Platform::UI::TextLabel> AddLabel(Eng::SceneObject& parent, const std::string& name) {
    return parent.CreateChild(name)->AddComponent<Platform::UI::TextLabel>();
}

// Two sliders overlaid on one object form the bar. "Less" is created after "Greater", and since
// later siblings cover earlier ones, the order of these two children should be kept.
std::shared_ptr<App::UI::Bars::BarController> AddBar(Eng::SceneObject& parent) {
    const auto object = parent.CreateChild("Bar");
    const auto greater = object->CreateChild("Greater")->AddComponent<Platform::UI::Slider>();
    const auto less = object->CreateChild("Less")->AddComponent<Platform::UI::Slider>();
    return object->AddComponent<App::UI::Bars::BarController>([&](App::UI::Bars::BarController& bar) {
        bar._greaterSlider = greater;
        bar._lessSlider = less;
    });
}

// An episode slot: a small screen of its own, its button and, when `titled`, a title above it.
std::shared_ptr<Hub::Menus::PlayBlocks::EpisodePlayButtonController> AddEpisodeSlot(Eng::SceneObject& menu,
                                                                                    const std::string& name,
                                                                                    bool titled) {
    const auto slot = menu.CreateChild(name);
    AddScreen(*slot);
    // Slot buttons ask for a caption, so their text pointer is set; the other buttons in this
    // scene are made without one and have it null.
    const auto button = AddButton(*slot, "PlayButton", true);
    // An untitled slot gets neither a title object nor a pointer, so code that uses `_titleText`
    // must allow for null.
    const auto title = titled ? AddTextController(*slot, "Title") : nullptr;
    return slot->AddComponent<Hub::Menus::PlayBlocks::EpisodePlayButtonController>(
        [&](Hub::Menus::PlayBlocks::EpisodePlayButtonController& c) {
            c._button = button;
            c._titleText = title;
        });
}

void AddMainMenu(Eng::SceneObject& canvas) {
    const auto menu = canvas.CreateChild("MainMenu");
    AddScreen(*menu);
    // The wake-up slot carries no title: its button's record has none.
    const auto current = AddEpisodeSlot(*menu, "CurrentEpisode", true);
    const auto previous = AddEpisodeSlot(*menu, "PreviousEpisode", true);
    const auto wakeUp = AddEpisodeSlot(*menu, "WakeUpEpisode", false);
    const auto upgrade = AddButton(*menu, "UpgradeButton");
    const auto settings = AddButton(*menu, "SettingsButton");
    // The menu receives the slots' own controllers, not their inner buttons, whereas upgrade and
    // settings are plain buttons.
    menu->AddComponent<Hub::Menus::Main::Controllers::MainMenuController>(
        [&](Hub::Menus::Main::Controllers::MainMenuController& c) {
            c._currentEpisodeButton = current;
            c._previousEpisodeButton = previous;
            c._wakeUpEpisodeButton = wakeUp;
            c._upgradeButton = upgrade;
            c._settingsButton = settings;
        });
}

void AddUpgradeList(Eng::SceneObject& canvas) {
    const auto list = canvas.CreateChild("UpgradeList");
    AddScreen(*list);
    std::vector<std::shared_ptr<Hub::Menus::Upgrades::List::UpgradeButtonController>> rows;
    // Row order becomes the order of `_upgradeButtons`. Nothing set on a row's controller says
    // which upgrade it stands for; only its object name and its position differ, so treat a
    // reordering as a change of behaviour.
    for (const auto* name : {"HealthRow", "DamagePerHitRow", "ReactionRow"}) {
        const auto row = AddButton(*list, name);
        const auto text = AddLabel(row->SceneObject(), "Title");
        const auto bar = AddBar(row->SceneObject());
        // The row controller joins the button on the same object, and the title and bar are that
        // object's children, so a row moves as one piece.
        rows.push_back(row->SceneObject().AddComponent<Hub::Menus::Upgrades::List::UpgradeButtonController>(
            [&](Hub::Menus::Upgrades::List::UpgradeButtonController& c) {
                c._text = text;
                c._barController = bar;
            }));
    }
    const auto cancel = AddButton(*list, "CancelButton");
    list->AddComponent<Hub::Menus::Upgrades::Controllers::List::UpgradeListMenuController>(
        [&](Hub::Menus::Upgrades::Controllers::List::UpgradeListMenuController& c) {
            c._upgradeButtons = rows;
            c._cancelButton = cancel;
        });
}

void AddUpgradeDetails(Eng::SceneObject& canvas) {
    const auto details = canvas.CreateChild("UpgradeDetails");
    AddScreen(*details);
    const auto bar = AddBar(*details);
    const auto title = AddLabel(*details, "Title");
    const auto gain = AddLabel(*details, "Gain");
    // Score and cost each get a frame object around their label. The controller is given both, so
    // it can act on a whole frame or on the text alone.
    const auto scoreFrame = details->CreateChild("ScoreFrame");
    const auto score = AddLabel(*scoreFrame, "Score");
    const auto costFrame = details->CreateChild("CostFrame");
    const auto cost = AddLabel(*costFrame, "Cost");
    const auto upgrade = AddButton(*details, "UpgradeButton");
    // AddButton supplies only the normal click sound. This one is set after the button component
    // has been added, so it is not yet there while AddButton's own callback runs.
    upgrade->_disabledClickSound = Items::Clip("DisabledClick", Items::Blip);
    const auto cancel = AddButton(*details, "CancelButton");
    details->AddComponent<Hub::Menus::Upgrades::Controllers::Details::UpgradeDetailsMenuController>(
        [&](Hub::Menus::Upgrades::Controllers::Details::UpgradeDetailsMenuController& c) {
            c._barController = bar;
            c._titleText = title;
            c._upgradeText = gain;
            c._scoreText = score;
            c._scoreFrame = scoreFrame;
            c._costText = cost;
            c._costFrame = costFrame;
            c._upgradeButton = upgrade;
            c._cancelButton = cancel;
        });
}

// The platform slider and its wrapper share one object; the settings menu is handed the wrapper.
std::shared_ptr<App::UI::Sliders::KavuSlider> AddVolumeSlider(Eng::SceneObject& menu, const std::string& name) {
    const auto object = menu.CreateChild(name);
    object->AddComponent<Platform::UI::Slider>();
    return object->AddComponent<App::UI::Sliders::KavuSlider>();
}

void AddSettingsMenu(Eng::SceneObject& canvas) {
    const auto menu = canvas.CreateChild("SettingsMenu");
    AddScreen(*menu);
    const auto reset = AddButton(*menu, "ResetProgressButton");
    const auto cancel = AddButton(*menu, "CancelButton");
    const auto music = AddVolumeSlider(*menu, "MusicSlider");
    const auto sound = AddVolumeSlider(*menu, "SoundSlider");
    // Both sliders have the same type, as do both buttons, so the compiler cannot catch a mix-up
    // between the fields of either pair.
    menu->AddComponent<Hub::Menus::Settings::Controllers::SettingsMenuController>(
        [&](Hub::Menus::Settings::Controllers::SettingsMenuController& c) {
            c._resetProgressButton = reset;
            c._cancelButton = cancel;
            c._musicVolumeSlider = music;
            c._soundVolumeSlider = sound;
        });
}

// The score is a sibling of the menus, not part of one, and has a UiGroup but no ScreenController,
// which is why AddScreen is not used.
void AddScore(Eng::SceneObject& canvas) {
    const auto score = canvas.CreateChild("Score");
    score->AddComponent<Platform::UI::UiGroup>();
    AddSpeaker(*score, AudioKind::Sound);
    const auto text = AddLabel(*score, "ScoreText");
    score->AddComponent<App::Scores::ScoreDisplayController>([&](App::Scores::ScoreDisplayController& display) {
        display._scoreText = text;
        display._scoreIncreaseSound = Items::Clip("ScoreIncrease", Items::Blip);
        display._scoreLoseSound = Items::Clip("ScoreLose", Items::Blip);
    });
}

// Children are created from back to front, so anything new on the canvas has to be added before
// the fading cover.
void AddCanvas(Eng::SceneObject& root) {
    const auto canvas = root.CreateChild("Canvas");
    AddMainMenu(*canvas);
    AddUpgradeList(*canvas);
    AddUpgradeDetails(*canvas);
    AddSettingsMenu(*canvas);
    AddScore(*canvas);
    // Last, so that it covers everything; opaque from its wake.
    const auto cover = canvas->CreateChild("FadingScreen");
    cover->AddComponent<Platform::UI::UiGroup>();
    cover->AddComponent<Brask::Gameplay::UI::Fading::FadingScreenController>();
}

}  // namespace

void BuildSafeSpaceScene(Eng::Scene& scene) {
    const auto root = scene.CreateChild("SafeSpaceScope");
    AddCameras(*root);
    AddSounds(*root);
    AddVendingMachine(*root);
    AddCharacter(*root);
    Content::SafeSpaces::AddTvSet(*root);
    AddCanvas(*root);
    // Added when the whole tree stands, so whatever the scope looks up beneath the root is already
    // there. Keep new parts above this line.
    root->AddComponent<Hub::Installations::SafeSpaceScope>();
}

}  // namespace Kavu::Content::Scenes
