/*
 * Builds the player as data: an item template for the character itself, a spawner template that
 * holds the item with its camera target and on-screen widgets, and a group template that lists the
 * spawner. Each layer wraps the one before it in a builder function, so nothing is attached until
 * a template's builder is given a root object. The item's variants differ in run sounds and scope,
 * the spawners in scope and widgets. RegisterPlayerGroup joins one chain of the three and puts it
 * in the gameplay group table. Most helpers create the child objects first and then the controller
 * that refers to them.
 */
#include "content/persons/PlayerTemplates.h"

#include <utility>
#include <vector>

#include "animation/overrides/AnimatorOverridesController.h"
#include "app/TeleportCollectionController.h"
#include "app/TeleportController.h"
#include "app/audio/KavuAudioSourceController.h"
#include "app/keys/KeysDisplayController.h"
#include "app/scores/ScoreDisplayController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/persons/PersonParts.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/RootMotionController.h"
#include "gameplay/scene/PopupController.h"
#include "gameplay/spawning/installations/controllers/SpawnerController.h"
#include "gameplay/spawning/installations/custom/BossEpisodePlayerSpawnerScope.h"
#include "gameplay/spawning/installations/custom/PlayerSpawnerScope.h"
#include "persons/CameraLookAtAndFollowController.h"
#include "persons/health/health/HealthDisplayController.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "persons/health/hits/CollisionEventController.h"
#include "persons/health/hits/PhysicsCollectionController.h"
#include "persons/health/hits/PhysicsController.h"
#include "persons/player/effects/PlayerEffectController.h"
#include "persons/player/installations/HospitalStreetPlayerScope.h"
#include "persons/player/installations/PlayerScope.h"
#include "persons/player/installations/TutorialPlayerScope.h"
#include "persons/player/skins/PlayerSkinController.h"
#include "persons/player/skins/PlayerSkinsController.h"
#include "persons/player/sounds/EmptyPlayerRunAnimationSoundController.h"
#include "persons/player/sounds/PlayerAnimationSoundController.h"
#include "persons/player/sounds/PlayerRunAnimationSoundController.h"
#include "persons/player/weapons/SawController.h"
#include "persons/player/weapons/WeaponController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/FloatingNumbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "timing/input/controllers/UserInputSoundController.h"
#include "timing/pendulum/controllers/PendulumBarCollectionController.h"
#include "timing/pendulum/controllers/PendulumController.h"
#include "timing/pendulum/controllers/PendulumIconBarController.h"
#include "timing/pendulum/controllers/PendulumLongBarController.h"
#include "timing/tutorial/controllers/ArrowTutorialController.h"
#include "timing/tutorial/controllers/GestureTutorialController.h"
#include "timing/tutorial/controllers/texts/ArrowTextTutorialController.h"
#include "timing/tutorial/controllers/texts/GestureTextTutorialController.h"

namespace Kavu::Content::Persons {

namespace {

namespace App = Brask::Application;
namespace Eng = Platform::Engine;
namespace Gameplay = Brask::Gameplay;
namespace Hits = Brask::Gameplay::Items::Persons::Hits;
namespace Pendulum = Brask::Gameplay::Timings::Pendulum::Controllers;
namespace Players = Brask::Gameplay::Items::Persons::Players;
namespace Tutorials = Brask::Gameplay::Tutorials::Controllers;
namespace UI = Platform::UI;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Clip = std::shared_ptr<const Platform::Audio::AudioClip>;

// The sounds a widget plays again for each new event, through a source that refuses a second play while busy (a
// bar's result, a key found or lost, a score change or popup), are this long, so that the next event never finds
// the source still playing.
constexpr float Blip = 0.1f;

// Makes a new clip on every call, even for a name used before, and hands it out as const, so its
// holders can share it but not change it.
Clip MakeClip(std::string name, float seconds) {
    return std::make_shared<Platform::Audio::AudioClip>(Platform::Audio::AudioClip{std::move(name), seconds});
}

// The audio source goes on before the controller, on the same object. Objects that sound
// independently each get their own speaker here, so one's playing does not keep another's source
// busy.
void AddSpeaker(Eng::SceneObject& object) {
    object.AddComponent<Platform::Audio::AudioSource>();
    object.AddComponent<App::Audio::KavuAudioSourceController>();
}

// Returns the particle system rather than the child that carries it, ready to be stored in a
// controller's effect field.
std::shared_ptr<Eng::ParticleSystem> AddEffect(Eng::SceneObject& parent, const std::string& name) {
    return parent.CreateChild(name)->AddComponent<Eng::ParticleSystem>();
}

// The components whose functions the player's clips call by name sit on the animator's object.
void AddAnimatorEventComponents(Eng::SceneObject& root) {
    root.AddComponent<Hits::AttackHitEventController>();
    root.AddComponent<Hits::CollisionEventController>();
    AddSpeaker(root);
    root.AddComponent<Players::Sounds::PlayerAnimationSoundController>(
        [](Players::Sounds::PlayerAnimationSoundController& sounds) {
            sounds._stepSound = MakeClip("Step", 0.2f);
            sounds._slideSound = MakeClip("Slide", 0.5f);
            sounds._laughSound = MakeClip("Laugh", 1.0f);
            sounds._standUpSound = MakeClip("StandUp", 0.5f);
            sounds._fallScreamSound = MakeClip("FallScream", 1.0f);
            sounds._hardLandSound = MakeClip("HardLand", 0.5f);
            sounds._runLookBackSound = MakeClip("RunLookBack", 0.5f);
            sounds._bloodyHitSound = MakeClip("BloodyHit", 0.5f);
            sounds._dropStonesSound = MakeClip("DropStones", 0.5f);
            sounds._breakLegPainSound = MakeClip("BreakLegPain", 0.5f);
            sounds._breakLegSound = MakeClip("BreakLeg", 0.5f);
            // A list of two clips, unlike the single clips above; further variants of this sound
            // can be added to it.
            sounds._comeOnSounds = {MakeClip("ComeOn", 0.5f), MakeClip("ComeOn2", 0.5f)};
        });
}

// The body parts fall loose at a death; until then their colliders stay off.
void AddPhysics(Eng::SceneObject& root) {
    // The parts hang below their own "Ragdoll" child, and the collection sits on that child, above
    // the parts it controls.
    const auto ragdoll = root.CreateChild("Ragdoll");
    std::vector<std::shared_ptr<Hits::PhysicsController>> parts;
    for (const auto* name : {"Torso", "Head"}) {
        const auto part = ragdoll->CreateChild(name);
        // A kinematic body is not moved by forces or gravity, so a part holds its place while the
        // player is alive. With a free body it would drop from the start, the disabled collider
        // notwithstanding.
        part->AddComponent<Platform::Physics::RigidBody>()->SetIsKinematic(true);
        part->AddComponent<Platform::Physics::SphereCollider>()->SetEnabled(false);
        parts.push_back(part->AddComponent<Hits::PhysicsController>());
    }
    // Comes after the loop because it takes the list as it stands: here two controllers, torso
    // first and then head. A part added to the names above joins the list by itself.
    ragdoll->AddComponent<Hits::PhysicsCollectionController>(
        [&](Hits::PhysicsCollectionController& physics) { physics._physicsControllers = parts; });
}

// Both weapons start inactive, while the controller that refers to them sits on the root and so
// stays active. It holds the objects themselves rather than components on them, so it can switch a
// whole weapon on or off.
void AddWeapons(Eng::SceneObject& root) {
    const auto roadSign = root.CreateChild("RoadSignBar");
    roadSign->SetActive(false);
    const auto saw = root.CreateChild("Saw");
    // Kinematic for the same reason as the body parts: once the saw is active, gravity must not
    // pull it away from the player.
    saw->AddComponent<Platform::Physics::RigidBody>()->SetIsKinematic(true);
    saw->AddComponent<Players::Weapons::SawController>();
    saw->SetActive(false);
    root.AddComponent<Players::Weapons::WeaponController>([&](Players::Weapons::WeaponController& weapons) {
        weapons._roadSignBar = roadSign;
        weapons._saw = saw;
    });
}

// Each skin gets an outfit object and a controller of its own, but both controllers sit side by
// side on the one "Skins" object. A new skin needs an entry in the loop's list.
void AddSkins(Eng::SceneObject& root) {
    const auto skins = root.CreateChild("Skins");
    for (const auto skin : {Players::Skins::PlayerSkin::Gameplay, Players::Skins::PlayerSkin::Hospital}) {
        const auto outfit = skins->CreateChild(Platform::Text::EnumName(skin) + "Outfit");
        // Exactly one outfit is visible from the start: the comparison is true for Gameplay and
        // false for Hospital. This keeps the two outfits from showing over each other before a
        // skin is chosen.
        outfit->SetActive(skin == Players::Skins::PlayerSkin::Gameplay);
        skins->AddComponent<Players::Skins::PlayerSkinController>([&](Players::Skins::PlayerSkinController& c) {
            c._skinElements = {outfit};
            c._skin = skin;
        });
    }
    // Goes on the same object as the skin controllers and after both of them. Unlike the body
    // parts' collection, it is given no list here.
    skins->AddComponent<Players::Skins::PlayerSkinsController>();
}

}  // namespace

// Both teleports have the same shape, made by the local lambda: a child with one effect for the
// teleport and one for after it. The normal one gives Teleports/NormalTeleport/Teleport and
// Teleports/NormalTeleport/AfterTeleport. The helper is visible outside this file, so it relies
// only on the root it is given.
void AddTeleports(Platform::Engine::SceneObject& root) {
    const auto teleports = root.CreateChild("Teleports");
    auto teleport = [&](const std::string& name) {
        const auto object = teleports->CreateChild(name);
        const auto before = AddEffect(*object, "Teleport");
        const auto after = AddEffect(*object, "AfterTeleport");
        // The lambda returns the controller, which the collection below stores, so both teleports
        // have to exist before the collection is added.
        return object->AddComponent<App::TeleportController>([&](App::TeleportController& c) {
            c._teleportEffect = before;
            c._afterTeleportEffect = after;
        });
    };
    const auto normal = teleport("NormalTeleport");
    const auto bloody = teleport("BloodyTeleport");
    teleports->AddComponent<App::TeleportCollectionController>([&](App::TeleportCollectionController& c) {
        c._normalTeleport = normal;
        c._bloodyTeleport = bloody;
    });
}

namespace {

// Shock, tap and teleport effects each live under their own child of the root. The shock and the
// tap also have their own speakers, so neither competes with the voice and step sounds on the
// root's source.
void AddEffects(Eng::SceneObject& root) {
    const auto shock = root.CreateChild("ElectricShock");
    AddSpeaker(*shock);
    const auto smoke = shock->CreateChild("Smoke");
    const auto sparks = shock->CreateChild("Sparks");
    shock->AddComponent<Gameplay::Items::Traps::Electric::Effects::Controllers::Shock::ElectricShockEffectController>(
        [&](auto& effect) {
            effect._smokeSceneObject = smoke;
            // The field takes a list of objects, here with a single entry; the smoke field above
            // takes one object directly.
            effect._sparksSceneObjects = std::vector<std::shared_ptr<Eng::SceneObject>>{sparks};
            effect._shockSound = MakeClip("Shock", 1.0f);
        });

    const auto tap = root.CreateChild("TapEffect");
    tap->AddComponent<Eng::ParticleSystem>();
    AddSpeaker(*tap);
    tap->AddComponent<Players::Effects::PlayerEffectController>();

    AddTeleports(root);
}

// Turns a scope type and a run-sound function into a PlayerVariant. The function pointer is
// captured by value, so the result stays valid after this call returns and can be run for many
// roots. For example, Variant<TutorialPlayerScope>(&AddRunSounds) adds the "RunSounds" child and
// then the tutorial scope.
template <class TScope>
PlayerVariant Variant(void (*addRunSounds)(Eng::SceneObject&)) {
    return [addRunSounds](Eng::SceneObject& root) {
        addRunSounds(root);
        root.AddComponent<TScope>();
    };
}

// Builds the timing bar's panel from the inside out: the two bars, the collection that holds them,
// the text group, and last the PendulumController on the panel, which needs the collection and the
// texts. Bars and texts have a UiGroup each below the panel's own, so either can be faded without
// the other.
void AddBarPanel(Eng::SceneObject& root) {
    const auto panel = root.CreateChild("PendulumUI");
    panel->AddComponent<UI::UiGroup>();
    AddSpeaker(*panel);
    panel->AddComponent<Gameplay::Timings::Input::Controllers::UserInputSoundController>([](auto& sounds) {
        sounds._badSound = MakeClip("Bad", Blip);
        sounds._normalSound = MakeClip("Normal", Blip);
        sounds._perfectSounds = {MakeClip("Perfect", Blip), MakeClip("Perfect2", Blip)};
    });
    const auto bars = panel->CreateChild("Bars");
    bars->AddComponent<UI::UiGroup>();
    // Shared by both bars so that their colours agree: red for early, yellow for normal, green for
    // perfect, all fully opaque. It takes a PendulumLongBarController, and the icon bar's
    // controller is passed to it too, which works only while that type derives from the long
    // bar's.
    auto colours = [](Pendulum::PendulumLongBarController& bar) {
        bar._earlyTimingColor = UI::Color{1.0f, 0.0f, 0.0f, 1.0f};
        bar._normalTimingColor = UI::Color{1.0f, 1.0f, 0.0f, 1.0f};
        bar._perfectTimingColor = UI::Color{0.0f, 1.0f, 0.0f, 1.0f};
    };
    const auto longObject = bars->CreateChild("LongBar");
    longObject->AddComponent<UI::FillBar>();
    const auto longBar = longObject->AddComponent<Pendulum::PendulumLongBarController>(colours);
    const auto iconObject = bars->CreateChild("IconBar");
    iconObject->AddComponent<UI::FillBar>();
    // The icon bar takes the shared colours first and then adds a sprite for each of the three
    // timings, which the long bar does not have.
    const auto iconBar = iconObject->AddComponent<Pendulum::PendulumIconBarController>([&](auto& bar) {
        colours(bar);
        bar._earlyTimingSprite = std::make_shared<const UI::Sprite>(UI::Sprite{"Early"});
        bar._normalTimingSprite = std::make_shared<const UI::Sprite>(UI::Sprite{"Normal"});
        bar._perfectTimingSprite = std::make_shared<const UI::Sprite>(UI::Sprite{"Perfect"});
    });
    const auto collection = bars->AddComponent<Pendulum::PendulumBarCollectionController>([&](auto& c) {
        // Despite their plural names, these two fields hold one controller each.
        c._longBarControllers = longBar;
        c._iconBarControllers = iconBar;
    });
    const auto texts = panel->CreateChild("Texts");
    const auto textGroup = texts->AddComponent<UI::UiGroup>();
    // One label serves the whole "Texts" group. The controller gets both: the group to show or
    // hide the texts together, and the label for its wording.
    const auto word = texts->CreateChild("Word")->AddComponent<UI::TextLabel>();
    panel->AddComponent<Pendulum::PendulumController>([&](Pendulum::PendulumController& c) {
        c._texts = textGroup;
        c._bars = collection;
        c._toLateText = word;
    });
}

// Keys, score and popup are three separate children with a speaker each. A key sound, a score
// sound and a popup sound can therefore overlap, though each source refuses a second play while
// busy.
void AddKeysAndScore(Eng::SceneObject& root) {
    const auto keys = root.CreateChild("Keys");
    AddSpeaker(*keys);
    std::vector<std::shared_ptr<UI::UiGroup>> icons;
    // The icons are stored in the order of these names, so "Key1" is at index 0 and "Key3" at
    // index 2. The display can show no more keys than there are names here.
    for (const auto* name : {"Key1", "Key2", "Key3"}) {
        icons.push_back(keys->CreateChild(name)->AddComponent<UI::UiGroup>());
    }
    keys->AddComponent<App::Keys::KeysDisplayController>([&](App::Keys::KeysDisplayController& display) {
        display._keyIcons = icons;
        display._newKeySound = MakeClip("NewKey", Blip);
        display._loseKeySound = MakeClip("LoseKey", Blip);
    });

    const auto score = root.CreateChild("Score");
    AddSpeaker(*score);
    const auto text = score->CreateChild("ScoreText")->AddComponent<UI::TextLabel>();
    score->AddComponent<App::Scores::ScoreDisplayController>([&](App::Scores::ScoreDisplayController& display) {
        display._scoreText = text;
        display._scoreIncreaseSound = MakeClip("ScoreIncrease", Blip);
        display._scoreLoseSound = MakeClip("ScoreLose", Blip);
    });

    const auto popup = root.CreateChild("Popup");
    AddSpeaker(*popup);
    popup->AddComponent<Gameplay::PopupController>([](Gameplay::PopupController& c) {
        c._scoreSound = MakeClip("ScorePopup", Blip);
        c._keySound = MakeClip("KeyPopup", Blip);
        // Describes the floating number by name and a lifetime of 1 only. `build` is null, so code
        // that uses the template has to check it before calling it.
        c._damageNumber = std::make_shared<const UI::FloatingNumberTemplate>(
            UI::FloatingNumberTemplate{.name = "DamageNumber", .lifetime = 1.0f, .build = nullptr});
    });
}

// The hints the bar tutorial shows over the canvas; each hides itself when it wakes.
void AddTrapTutorial(Eng::SceneObject& root) {
    const auto overlays = root.CreateChild("TrapTutorial");
    overlays->CreateChild("GestureText")->AddComponent<Tutorials::Texts::GestureTextTutorialController>();
    overlays->CreateChild("ArrowText")->AddComponent<Tutorials::Texts::ArrowTextTutorialController>();
    overlays->CreateChild("Gesture")->AddComponent<Tutorials::Gestures::GestureTutorialController>();
    overlays->CreateChild("Arrow")->AddComponent<Tutorials::Arrows::ArrowTutorialController>();
}

// Works for both spawner scopes because each has a `_pathItemScope` that accepts the player's
// template. The field is set after AddComponent has returned, not in a setup callback as
// elsewhere, so the scope cannot count on it while it is being added.
template <class TScope>
void AddSpawnerScope(Eng::SceneObject& root, const TemplatePtr& playerItem) {
    root.AddComponent<TScope>()->_pathItemScope = playerItem;
    root.AddComponent<Gameplay::Spawning::Installations::Controllers::SpawnerController>();
}

}  // namespace

// The target is a child of the spawner's root, not of the player's item, so it does not hang on
// the character's object. The positionable component goes on before the controller that follows.
void AddCameraTarget(Eng::SceneObject& root) {
    const auto target = root.CreateChild("CameraTarget");
    target->AddComponent<Gameplay::PositionableController>();
    target->AddComponent<Gameplay::Items::Persons::CameraLookAtAndFollowController>();
}

void AddHealthBar(Eng::SceneObject& root) {
    const auto bar = root.CreateChild("HealthBar");
    // Hidden by transparency, not by deactivation: the object stays active, and raising the
    // group's alpha is enough to show the bar.
    bar->AddComponent<UI::UiGroup>()->SetAlpha(0.0f);
    const auto fill = bar->CreateChild("Fill");
    fill->AddComponent<UI::Image>();
    const auto slider = bar->AddComponent<UI::Slider>();
    // The slider is told which object to stretch as its value changes, so "Fill" has to exist
    // before this line.
    slider->fillRect = fill;
    bar->AddComponent<Gameplay::Items::Persons::Health::HealthDisplayController>(
        [&](auto& display) { display._healthSlider = slider; });
}

// Only stores the name and a builder; the components are added when the builder runs. `variant` is
// captured by copy because the caller's may be a temporary, as in the functions below. An empty
// `variant` is not noticed here: it throws std::bad_function_call when the item is built, after
// everything else has been added.
TemplatePtr PlayerItemTemplate(std::string name, const PlayerVariant& variant) {
    return std::make_shared<const Platform::Scenes::Template>(Platform::Scenes::Template{
        std::move(name), [variant](Eng::SceneObject& root) {
            root.AddComponent<Gameplay::PositionableController>();
            // The animator precedes the override, root-motion and clip-event components, which all
            // sit on the same object.
            root.AddComponent<Platform::Animation::Animator>()->SetController(Animators::PlayerAnimatorController());
            root.AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
            root.AddComponent<Gameplay::RootMotionController>();
            AddAnimatorEventComponents(root);
            AddHitEffects(root);
            AddPhysics(root);
            AddWeapons(root);
            AddSkins(root);
            AddEffects(root);
            variant(root);
        }});
}

// The run sounds have a child and a speaker of their own, apart from the root's. A 1-second run
// clip therefore does not hold up the steps, screams and hits that play through the root's source.
void AddRunSounds(Eng::SceneObject& root) {
    const auto run = root.CreateChild("RunSounds");
    AddSpeaker(*run);
    run->AddComponent<Players::Sounds::PlayerRunAnimationSoundController>(
        [](Players::Sounds::PlayerRunAnimationSoundController& sounds) {
            sounds._runSound = MakeClip("Run", 1.0f);
            sounds._fastRunSound = MakeClip("FastRun", 1.0f);
        });
}

// Keeps the child's name, "RunSounds", but gives it the empty sound component and neither a
// speaker nor clips. The variant still has a run-sound component in the usual place, so the
// hierarchy looks the same either way.
void AddSilentRunSounds(Eng::SceneObject& root) {
    root.CreateChild("RunSounds")->AddComponent<Players::Sounds::EmptyPlayerRunAnimationSoundController>();
}

// The template is made on the first call and kept for the life of the program; later calls return
// the same pointer. Sharing is harmless because the template is const, and C++ guarantees the
// initialisation runs once even when threads call at the same time.
TemplatePtr OrdinaryPlayerItemTemplate() {
    static const auto item = PlayerItemTemplate("Player", Variant<Players::Installations::PlayerScope>(&AddRunSounds));
    return item;
}

// Carries the name "Player" like the other two variants and differs from the ordinary item in its
// scope alone, so the name cannot be used to tell them apart.
TemplatePtr TutorialPlayerItemTemplate() {
    static const auto item =
        PlayerItemTemplate("Player", Variant<Players::Installations::TutorialPlayerScope>(&AddRunSounds));
    return item;
}

// Differs from the ordinary item in two ways: its own scope and the silent run sounds.
TemplatePtr HospitalStreetPlayerItemTemplate() {
    static const auto item =
        PlayerItemTemplate("Player", Variant<Players::Installations::HospitalStreetPlayerScope>(&AddSilentRunSounds));
    return item;
}

// The builder holds its own shared pointer to the item, so the item lives at least as long as the
// spawner template. The scope and its controller are added first, then the widgets. Any of the
// player variants can be passed in, since the spawner treats the item as a plain template.
SpawnerTemplate PlayerSpawnerTemplate(TemplatePtr playerItem) {
    return {SpawnerKey::Player, "PlayerSpawnerScope", [playerItem](Eng::SceneObject& root) {
                AddSpawnerScope<Gameplay::Spawning::Installations::Custom::PlayerSpawnerScope>(root, playerItem);
                AddCameraTarget(root);
                AddHealthBar(root);
                AddBarPanel(root);
                AddKeysAndScore(root);
                AddTrapTutorial(root);
            }};
}

// Uses the same key as the ordinary spawner, SpawnerKey::Player, so it takes that spawner's place
// rather than standing beside it. A widget meant for both kinds of episode has to be added in both
// builders.
SpawnerTemplate BossEpisodePlayerSpawnerTemplate(TemplatePtr playerItem) {
    return {SpawnerKey::Player, "BossEpisodePlayerSpawnerScope", [playerItem](Eng::SceneObject& root) {
                AddSpawnerScope<Gameplay::Spawning::Installations::Custom::BossEpisodePlayerSpawnerScope>(root,
                                                                                                          playerItem);
                AddCameraTarget(root);
                AddHealthBar(root);
                AddBarPanel(root);
            }};
}

// Moves the spawner into the builder, which then copies it into a one-entry list on each run. The
// copy matters: moving it out would leave nothing for a second scene built from the same group.
Scenes::GameplayGroupTemplate PlayerGroupTemplate(SpawnerTemplate spawner) {
    return {
        SpawnerGroupKey::Player, "PlayerSpawnerGroupScope", [spawner = std::move(spawner)](Eng::SceneObject& root) {
            root.AddComponent<Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope>()->_spawnerScopes = {
                spawner};
        }};
}

// The one gameplay scene plays the tutorial episode first; the tutorial's tap handler acts as the ordinary one in
// every other episode. Registering again (every engine registers all content) replaces the entry, so the table never
// holds the key twice.
void RegisterPlayerGroup() {
    // Read from the inside out: tutorial item, spawner, group, table. On a repeated call the item
    // is the same shared one, while the spawner and group templates are made anew.
    Scenes::PutGameplayGroupTemplate(PlayerGroupTemplate(PlayerSpawnerTemplate(TutorialPlayerItemTemplate())));
}

}  // namespace Kavu::Content::Persons
