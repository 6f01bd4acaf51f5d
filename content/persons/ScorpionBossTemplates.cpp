/*
 * Builds the scorpion boss's item template and the spawner that places it. The item's builder
 * gives the root an animator with its helpers, then the components the animation clips call, then
 * the hit effects, and last two electric effects on children of their own. The item is made once
 * and shared, while each request for the spawner wraps that same item again.
 */
#include "content/persons/ScorpionBossTemplates.h"

#include <string>
#include <utility>

#include "animation/overrides/AnimatorOverridesController.h"
#include "app/audio/KavuAudioSourceController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/items/ItemParts.h"
#include "content/persons/PersonParts.h"
#include "enemies/bosses/scorpion/installations/ScorpionBossScopes.h"
#include "enemies/bosses/scorpion/sounds/ScorpionAnimationSoundController.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/ElectricSurfaceEffectController.h"
#include "gameplay/positioning/RootMotionController.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ParticleSystem.h"

namespace Kavu::Content::Persons {

namespace {

namespace Eng = Platform::Engine;
namespace Effects = Brask::Gameplay::Items::Traps::Electric::Effects::Controllers;
namespace Hits = Brask::Gameplay::Items::Persons::Hits;
namespace Boss = Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion;

// The surface shines and hums while the boss is charged; its discharge is a one-shot on top. The shock is what a
// touch of the charged boss shows.
void AddElectricEffects(Eng::SceneObject& root) {
    // Two particle systems sit on separate children, so the discharge can play without restarting
    // the shine. One controller on their parent refers to both and to their two sounds.
    const auto surface = root.CreateChild("ElectricSurface");
    Items::AddSpeaker(*surface);
    const auto shine = surface->CreateChild("Surface")->AddComponent<Eng::ParticleSystem>();
    const auto discharge = surface->CreateChild("Discharge")->AddComponent<Eng::ParticleSystem>();
    surface->AddComponent<Effects::Surface::ElectricSurfaceEffectController>(
        [&](Effects::Surface::ElectricSurfaceEffectController& effect) {
            effect._surfaceSound = Items::Clip("ElectricSurface", 1.0f);
            effect._effectSound = Items::Clip("ElectricDischarge", 1.0f);
            effect._surfaceParticleSystem = shine;
            effect._effectParticleSystem = discharge;
        });

    // A separate child with a speaker of its own, so a shock can sound while the surface is still
    // humming.
    const auto shock = root.CreateChild("ElectricShock");
    Items::AddSpeaker(*shock);
    const auto smoke = shock->CreateChild("Smoke");
    const auto sparks = shock->CreateChild("Sparks");
    shock->AddComponent<Effects::Shock::ElectricShockEffectController>([&](auto& effect) {
        effect._smokeSceneObject = smoke;
        // A list with one entry; more spark objects can be added to it without touching the smoke.
        effect._sparksSceneObjects = std::vector<std::shared_ptr<Eng::SceneObject>>{sparks};
        effect._shockSound = Items::Clip("Shock", 1.0f);
    });
}

// The components whose functions the boss's clips call by name sit on the animator's object.
void AddAnimatorEventComponents(Eng::SceneObject& root) {
    // The boss gets the attack-hit component but, unlike the player and the hobos, no
    // CollisionEventController.
    root.AddComponent<Hits::AttackHitEventController>();
    Items::AddSpeaker(root);
    root.AddComponent<Boss::Sounds::ScorpionAnimationSoundController>(
        [](Boss::Sounds::ScorpionAnimationSoundController& sounds) {
            sounds._runSound = Items::Clip("Run", 1.0f);
            sounds._rageSound = Items::Clip("Rage", 1.0f);
            sounds._disappointmentSound = Items::Clip("Disappointment", 1.0f);
            // The step clip is much shorter than the others, 0.2 s against 0.5 s to 1 s, and all
            // five play from the root's one speaker.
            sounds._stepSound = Items::Clip("Step", 0.2f);
            sounds._landSound = Items::Clip("Land", 0.5f);
        });
}

}  // namespace

// The static is filled on the first call, and every later call returns the same const template.
// The builder captures nothing, so it can run for any number of roots without one boss affecting
// another.
std::shared_ptr<const Platform::Scenes::Template> ScorpionBossItemTemplate() {
    static const auto item =
        Items::ItemScopeTemplate<Boss::Installations::ScorpionBossScope>("ScorpionBoss", [](Eng::SceneObject& root) {
            root.AddComponent<Platform::Animation::Animator>()->SetController(
                Animators::ScorpionBossAnimatorController());
            root.AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
            root.AddComponent<Brask::Gameplay::RootMotionController>();
            // The name resolves to this file's own helper. The order is animator, clip-event
            // components, effects; the electric effects rely on nothing but the root itself.
            AddAnimatorEventComponents(root);
            AddHitEffects(root);
            AddElectricEffects(root);
        });
    return item;
}

// Pairs the key ScorpionBoss with the shared item. Calling it repeatedly does not create further
// items.
Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate
ScorpionBossSpawnerTemplate() {
    return Items::SpawnerOf(Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey::ScorpionBoss,
                            ScorpionBossItemTemplate());
}

}  // namespace Kavu::Content::Persons
