/*
 * Builds the key element spawners of a street: start point, check point gates, hydrant, road sign,
 * breakable props and the girl. Each item is a parts function that receives the item's root and
 * adds children, renderers, sounds and controllers to it; the shared item scope template runs it
 * before adding the scope. Parts functions run anew for each instance, while animator controllers
 * and the debris template are built on first use and shared by all instances. Initialiser lambdas
 * fill a component's fields as it is added, so the objects they point at are mostly made
 * beforehand.
 */
#include <memory>
#include <string>
#include <vector>

#include "content/items/ItemParts.h"
#include "content/persons/GirlTemplates.h"
#include "gameplay/items/check_points/CheckPointScope.h"
#include "gameplay/items/check_points/doors/controllers/DoorsController.h"
#include "gameplay/items/check_points/padlocks/controllers/PadlockController.h"
#include "gameplay/items/check_points/padlocks/controllers/PadlocksController.h"
#include "gameplay/items/hydrants/controllers/HydrantController.h"
#include "gameplay/items/hydrants/installations/HydrantScope.h"
#include "gameplay/items/hydrants/sounds/HydrantAnimationSoundController.h"
#include "gameplay/items/props/controllers/BreakableV2.h"
#include "gameplay/items/props/controllers/PlaceToBreak.h"
#include "gameplay/items/props/controllers/PropController.h"
#include "gameplay/items/props/installations/PropScope.h"
#include "gameplay/items/road_signs/controllers/RoadSignController.h"
#include "gameplay/items/road_signs/installations/RoadSignScope.h"
#include "gameplay/items/rust_keys/controllers/RustKeyController.h"
#include "gameplay/items/start_points/installations/StartPointScope.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Kavu::Content::Items {

namespace A = Platform::Animation;
namespace Eng = Platform::Engine;
namespace Items = Brask::Gameplay::Items;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Items::Props::Controllers::PlaceToBreak;

namespace {

// One per key the episodes ask at most, so every episode's check point can show all its missing keys.
constexpr int PadlockCount = 3;

// A strike is the striking body's mass times 95: at this threshold a body of mass 1, the least a rigid body
// weighs by default, breaks a prop.
constexpr float PropCollisionForce = 50.0f;

// The single state is also the default, so an animator with this controller has nothing to choose:
// enabling it is enough to reach its clip.
std::shared_ptr<const A::AnimatorControllerAsset> OneStateController(
    std::string name, A::AnimatorStateDefinition state, std::vector<A::AnimatorParameterDefinition> parameters = {}) {
    auto controller = std::make_shared<A::AnimatorControllerAsset>();
    controller->name = std::move(name);
    controller->parameters = std::move(parameters);
    // The name must be copied before the next line moves the state away; swapped, the default
    // state would be read from a moved-from string.
    controller->defaultState = state.name;
    controller->states.push_back(std::move(state));
    return controller;
}

// An animator that holds its one animation as the default state and stays still until the item enables it.
void AddStillAnimator(Eng::SceneObject& object, const std::shared_ptr<const A::AnimatorControllerAsset>& controller) {
    // Disabling comes last, within the same call that adds the animator, so the item is handed
    // over with its controller set and its clip not yet running.
    const auto animator = object.AddComponent<A::Animator>();
    animator->SetController(controller);
    animator->SetEnabled(false);
}

// The static local is built on the first call and then returned by reference, so all padlocks of
// all gates share one controller. It is const because a change would reach every one of them.
const std::shared_ptr<const A::AnimatorControllerAsset>& PadlockAnimatorController() {
    static const auto controller = OneStateController("Padlock", {.name = "Unlock", .clip = {.seconds = 1.0f}});
    return controller;
}

const std::shared_ptr<const A::AnimatorControllerAsset>& DoorsAnimatorController() {
    // Unlike the other controllers here this one declares a parameter, a float that starts at 1.
    // The clip lasts 2 s and does not loop.
    static const auto controller =
        OneStateController("Doors", {.name = "Open", .clip = {.seconds = 2.0f}},
                           {{.name = "SpeedMultiplier", .type = A::ParameterType::Float, .defaultValue = 1.0f}});
    return controller;
}

// The break tips the hydrant over: it drops, then cracks open, each with its sound.
const std::shared_ptr<const A::AnimatorControllerAsset>& HydrantAnimatorController() {
    // Event times are fractions of the clip, not seconds. With a clip of 1 s they fall at 0.3 s
    // and 0.6 s; stretched to 2 s, the same fractions would fall at 0.6 s and 1.2 s. Their order
    // puts the drop before the crack.
    static const auto controller =
        OneStateController("Hydrant", {.name = "Break",
                                       .clip = {.seconds = 1.0f,
                                                .events = {{.normalizedTime = 0.3f, .function = "Drop"},
                                                           {.normalizedTime = 0.6f, .function = "Break"}}}});
    return controller;
}

const std::shared_ptr<const A::AnimatorControllerAsset>& RustKeyAnimatorController() {
    // The swing loops, unlike the padlock, door and hydrant clips, which run through once.
    static const auto controller =
        OneStateController("RustKey", {.name = "Swing", .clip = {.seconds = 1.0f, .loop = true}});
    return controller;
}

// Scenery is a child with a renderer and no collider, so it is seen but does not stop a body.
void AddScenery(Eng::SceneObject& root, const std::string& name) {
    root.CreateChild(name)->AddComponent<Eng::Renderer>();
}

// Serves both the start and the finish gate, which therefore have the same parts. The controller
// of the padlocks goes on the root before any padlock exists and its list is filled in the loop;
// it is complete by the time the check point scope is added, after this function returns.
void AddCheckPoint(Eng::SceneObject& root) {
    using Items::CheckPoints::Padlocks::Controllers::PadlockController;
    using Items::CheckPoints::Padlocks::Controllers::PadlocksController;
    AddScenery(root, "Gate");
    const auto padlocks = root.AddComponent<PadlocksController>();
    for (int i = 0; i < PadlockCount; ++i) {
        const auto padlock = root.CreateChild("Padlock" + std::to_string(i));
        // The padlocks stack upwards half a unit apart: indices 0, 1 and 2 hang at heights 1.0,
        // 1.5 and 2.0. A higher PadlockCount continues the stack.
        padlock->Transform().SetLocalPosition(Eng::Vector3{0.0f, 1.0f + 0.5f * static_cast<float>(i), 0.0f});
        AddSpeaker(*padlock);
        AddStillAnimator(*padlock, PadlockAnimatorController());
        // The key is a plain child without a renderer here, and it is kept out of the list of part
        // renderers below.
        const auto key = padlock->CreateChild("Key");
        std::vector<std::shared_ptr<Eng::Renderer>> parts;
        for (const char* part : {"Body", "Shackle"}) {
            parts.push_back(padlock->CreateChild(part)->AddComponent<Eng::Renderer>());
        }
        // The initialiser borrows the key and the parts, which live for one turn of the loop, so
        // it must run during AddComponent and not be stored. The controllers are listed in index
        // order, the lowest padlock first.
        padlocks->_padlockControllers.push_back(
            padlock->AddComponent<PadlockController>([&key, &parts](PadlockController& controller) {
                controller._insertKeySound = Clip("InsertKey", Blip);
                controller._turnKeySound = Clip("TurnKey", Blip);
                controller._unlockSound = Clip("Unlock", Blip);
                controller._dissolveSound = Clip("Dissolve", Blip);
                controller._key = key;
                controller._padlockPartRenderers = parts;
            }));
    }
    const auto doors = root.CreateChild("Doors");
    AddSpeaker(*doors);
    AddStillAnimator(*doors, DoorsAnimatorController());
    using Items::CheckPoints::Doors::Controllers::DoorsController;
    // The doors' controller sits on the same object as their speaker and their still animator,
    // both added before it.
    doors->AddComponent<DoorsController>([](DoorsController& controller) {
        controller._slowOpenSound = Clip("SlowOpen", 1.0f);
        controller._fastOpenSound = Clip("FastOpen", 0.5f);
    });
}

void AddHydrant(Eng::SceneObject& root) {
    // The break's sounds and the water's loop have a source each: a drop or a crack must not stop the water.
    AddSpeaker(root);
    AddStillAnimator(root, HydrantAnimatorController());
    // Placed on the root beside the animator, whose clip carries the drop and break events, and
    // beside the speaker meant for these two sounds.
    root.AddComponent<Items::Hydrants::Sounds::HydrantAnimationSoundController>(
        [](Items::Hydrants::Sounds::HydrantAnimationSoundController& sounds) {
            sounds._dropSound = Clip("HydrantDrop", 0.5f);
            sounds._breakSound = Clip("HydrantBreak", 0.5f);
        });
    const auto body = root.CreateChild("Body");
    body->AddComponent<Eng::Renderer>();
    // The water is a sibling of the body, not its child, so tipping the body's transform leaves
    // the water and its speaker where they are.
    const auto water = root.CreateChild("Water");
    AddSpeaker(*water);
    water->AddComponent<Items::Hydrants::Controllers::HydrantController>(
        [&body, &water](Items::Hydrants::Controllers::HydrantController& controller) {
            // The spray is created while the controller is being initialised, as a child of the
            // water. The transform handed over next is the body's, since that is the part the
            // break moves.
            controller._waterParticleSystem = water->CreateChild("Spray")->AddComponent<Eng::ParticleSystem>();
            controller._breakAnimationTransform = body->TransformPtr();
            controller._waterSound = Clip("Water", 2.0f);
        });
    AddTapInput(root);
}

// What a broken variant leaves behind.
const TemplatePtr& PropDebris() {
    // One debris template serves every variant of every prop. Its three pieces have renderers
    // only, so they neither block a body nor fall under physics.
    static const TemplatePtr debris = std::make_shared<const Platform::Scenes::Template>(
        Platform::Scenes::Template{"PropDebris", [](Eng::SceneObject& root) {
                                       for (const char* piece : {"Piece0", "Piece1", "Piece2"}) {
                                           root.CreateChild(piece)->AddComponent<Eng::Renderer>();
                                       }
                                   }});
    return debris;
}

// Builds one breakable form of a prop as a child of the root and returns its component, so the
// prop's controller can hold it. Collider, rigid body and speaker are in place before the
// breakable is added.
std::shared_ptr<Items::Props::Controllers::BreakableV2> AddPropVariant(Eng::SceneObject& root,
                                                                       const std::string& name) {
    const auto variant = root.CreateChild(name);
    variant->AddComponent<Platform::Physics::BoxCollider>()->SetSize(Eng::Vector3{1.0f, 1.0f, 1.0f});
    variant->AddComponent<Eng::Renderer>();
    // Kinematic, so gravity and blows do not push the prop: it stays where it was placed until
    // something moves or breaks it.
    variant->AddComponent<Platform::Physics::RigidBody>()->SetIsKinematic(true);
    AddSpeaker(*variant);
    return variant->AddComponent<Items::Props::Controllers::BreakableV2>(
        [&name](Items::Props::Controllers::BreakableV2& breakable) {
            breakable.UseCollisionForce = true;
            // By the rule given at the constant, a striking body of mass 0.5 yields 47.5 and falls
            // short of 50, while one of mass 1 yields 95.
            breakable.CollisionForce = PropCollisionForce;
            breakable.BrokenTemplates = {PropDebris()};
            // The clip takes its name from the variant, giving "HeavyBreak" or "LiteBreak".
            breakable.BreakingSounds = {Clip(name + "Break", 0.5f)};
        });
}

// The place to break is captured by value because the lambda outlives this call: it runs whenever
// the spawner instantiates the prop. The inner initialiser may borrow the root, as it runs while
// the root is being built.
TemplatePtr PropTemplate(std::string name, PlaceToBreak placeToBreak) {
    return ItemScopeTemplate<Items::Props::Installations::PropScope>(name, [placeToBreak](Eng::SceneObject& root) {
        AddStillAnimator(root, RustKeyAnimatorController());
        root.AddComponent<Items::Props::Controllers::PropController>(
            [&root, placeToBreak](Items::Props::Controllers::PropController& controller) {
                // Every prop gets both forms, whatever its template; the templates differ only in
                // name and place to break. Which form is used is not decided here.
                controller._breakableHeavy = AddPropVariant(root, "Heavy");
                controller._breakableLite = AddPropVariant(root, "Lite");
                controller._effect = root.CreateChild("Effect")->AddComponent<Eng::ParticleSystem>();
                controller._placeToBreak = placeToBreak;
            });
        // The key is a child of the root that carries the swing animator, and it belongs to every
        // prop built here, not to chosen ones.
        const auto key = root.CreateChild("RustKey");
        key->AddComponent<Eng::Renderer>();
        key->AddComponent<Items::RustKeys::Controllers::RustKeyController>();
        AddTapInput(root);
    });
}

// The sign's controller sits on the child with the renderer, while the tap zone and hints hang
// from the root beside it.
void AddRoadSign(Eng::SceneObject& root) {
    const auto sign = root.CreateChild("Sign");
    sign->AddComponent<Eng::Renderer>();
    sign->AddComponent<Items::RoadSigns::Controllers::RoadSignController>();
    AddTapInput(root);
}

}  // namespace

// Each call makes fresh spawner and item templates, though the animator controllers and debris
// inside them stay shared. The order of variants counts: for PropEpisode1 the boxes come first and
// become the scope's own template, while the spawner's controller receives both boxes and barrel.
// A prop with a single variant gets the same result as SpawnerOf would give. A new key element
// needs an entry here to be part of the group.
std::vector<SpawnerTemplate> KeyElementSpawners() {
    return {
        SpawnerOf(SpawnerKey::StartPoint, ItemScopeTemplate<Items::StartPoints::Installations::StartPointScope>(
                                              "StartPoint", [](Eng::SceneObject& root) { AddScenery(root, "Mark"); })),
        SpawnerOf(SpawnerKey::CheckPointFinish, ItemScopeTemplate<Items::CheckPoints::Installations::CheckPointScope>(
                                                    "CheckPointFinish", AddCheckPoint)),
        // The gate an episode starts at, behind the player.
        SpawnerOf(SpawnerKey::CheckPointStart, ItemScopeTemplate<Items::CheckPoints::Installations::CheckPointScope>(
                                                   "CheckPointStart", AddCheckPoint)),
        SpawnerOf(SpawnerKey::Hydrant,
                  ItemScopeTemplate<Items::Hydrants::Installations::HydrantScope>("Hydrant", AddHydrant)),
        SpawnerOf(SpawnerKey::RoadSignBo,
                  ItemScopeTemplate<Items::RoadSigns::Installations::RoadSignScope>("RoadSignBo", AddRoadSign)),
        SpawnerOfVariants(SpawnerKey::PropSign70, {PropTemplate("PropSign70", PlaceToBreak::Bottom)}),
        SpawnerOfVariants(SpawnerKey::PropTrash, {PropTemplate("PropTrash", PlaceToBreak::Top)}),
        SpawnerOfVariants(SpawnerKey::PropEpisode1, {PropTemplate("PropEpisode1Boxes", PlaceToBreak::Top),
                                                     PropTemplate("PropEpisode1Barrel", PlaceToBreak::Bottom)}),
        SpawnerOfVariants(SpawnerKey::PropEpisode2, {PropTemplate("PropEpisode2Coffin", PlaceToBreak::Top),
                                                     PropTemplate("PropEpisode2Crate", PlaceToBreak::Bottom)}),
        // The girl is the street's key element, as the episode's setups file her.
        Persons::GirlSpawnerTemplate(),
    };
}

}  // namespace Kavu::Content::Items
