#include "content/persons/ScorpionBossTemplates.h"

#include <string>
#include <utility>

#include "animation/overrides/AnimatorOverridesController.h"
#include "app/audio/KavuAudioSourceController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/items/ItemParts.h"
#include "enemies/bosses/scorpion/installations/ScorpionBossScopes.h"
#include "enemies/bosses/scorpion/sounds/ScorpionAnimationSoundController.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/ElectricSurfaceEffectController.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/RootMotionController.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "persons/health/hits/HitImpactEffectController.h"
#include "persons/health/hits/PersonHitEffectController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/ParticleSystem.h"

namespace Kavu::Content::Persons {

namespace {

namespace Eng = Platform::Engine;
namespace Effects = Brask::Gameplay::Items::Traps::Electric::Effects::Controllers;
namespace Hits = Brask::Gameplay::Items::Persons::Hits;
namespace Boss = Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion;
using Clip = std::shared_ptr<const Platform::Audio::AudioClip>;

Clip MakeClip(std::string name, float seconds) {
    return std::make_shared<Platform::Audio::AudioClip>(Platform::Audio::AudioClip{std::move(name), seconds});
}

std::shared_ptr<Hits::HitImpactEffectController> AddImpact(Eng::SceneObject& parent, const std::string& name) {
    const auto object = parent.CreateChild(name);
    const auto hit = object->CreateChild("Hit")->AddComponent<Eng::ParticleSystem>();
    const auto bloody = object->CreateChild("BloodyHit")->AddComponent<Eng::ParticleSystem>();
    return object->AddComponent<Hits::HitImpactEffectController>([&](Hits::HitImpactEffectController& impact) {
        impact._hit = hit;
        impact._bloodyHit = bloody;
    });
}

void AddHitEffects(Eng::SceneObject& root) {
    const auto impacts = root.CreateChild("HitEffects");
    const auto head = AddImpact(*impacts, "Head");
    const auto legs = AddImpact(*impacts, "Legs");
    const auto body = AddImpact(*impacts, "Body");
    root.AddComponent<Hits::PersonHitEffectController>([&](Hits::PersonHitEffectController& effects) {
        effects._head = head;
        effects._legs = legs;
        effects._body = body;
    });
}

// The surface shines and hums while the boss is charged; its discharge is a one-shot on top. The shock is what a
// touch of the charged boss shows.
void AddElectricEffects(Eng::SceneObject& root) {
    const auto surface = root.CreateChild("ElectricSurface");
    Items::AddSpeaker(*surface);
    const auto shine = surface->CreateChild("Surface")->AddComponent<Eng::ParticleSystem>();
    const auto discharge = surface->CreateChild("Discharge")->AddComponent<Eng::ParticleSystem>();
    surface->AddComponent<Effects::Surface::ElectricSurfaceEffectController>(
        [&](Effects::Surface::ElectricSurfaceEffectController& effect) {
            effect._surfaceSound = MakeClip("ElectricSurface", 1.0f);
            effect._effectSound = MakeClip("ElectricDischarge", 1.0f);
            effect._surfaceParticleSystem = shine;
            effect._effectParticleSystem = discharge;
        });

    const auto shock = root.CreateChild("ElectricShock");
    Items::AddSpeaker(*shock);
    const auto smoke = shock->CreateChild("Smoke");
    const auto sparks = shock->CreateChild("Sparks");
    shock->AddComponent<Effects::Shock::ElectricShockEffectController>([&](auto& effect) {
        effect._smokeSceneObject = smoke;
        effect._sparksSceneObjects = std::vector<std::shared_ptr<Eng::SceneObject>>{sparks};
        effect._shockSound = MakeClip("Shock", 1.0f);
    });
}

// The components whose functions the boss's clips call by name sit on the animator's object.
void AddAnimatorEventComponents(Eng::SceneObject& root) {
    root.AddComponent<Hits::AttackHitEventController>();
    Items::AddSpeaker(root);
    root.AddComponent<Boss::Sounds::ScorpionAnimationSoundController>(
        [](Boss::Sounds::ScorpionAnimationSoundController& sounds) {
            sounds._runSound = MakeClip("Run", 1.0f);
            sounds._rageSound = MakeClip("Rage", 1.0f);
            sounds._disappointmentSound = MakeClip("Disappointment", 1.0f);
            sounds._stepSound = MakeClip("Step", 0.2f);
            sounds._landSound = MakeClip("Land", 0.5f);
        });
}

}  // namespace

std::shared_ptr<const Platform::Scenes::Template> ScorpionBossItemTemplate() {
    static const auto item = std::make_shared<const Platform::Scenes::Template>(
        Platform::Scenes::Template{"ScorpionBoss", [](Eng::SceneObject& root) {
                                       root.AddComponent<Brask::Gameplay::PositionableController>();
                                       root.AddComponent<Platform::Animation::Animator>()->SetController(
                                           Animators::ScorpionBossAnimatorController());
                                       root.AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
                                       root.AddComponent<Brask::Gameplay::RootMotionController>();
                                       AddAnimatorEventComponents(root);
                                       AddHitEffects(root);
                                       AddElectricEffects(root);
                                       root.AddComponent<Boss::Installations::ScorpionBossScope>();
                                   }});
    return item;
}

Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate
ScorpionBossSpawnerTemplate() {
    return Items::SpawnerOf(Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey::ScorpionBoss,
                            ScorpionBossItemTemplate());
}

}  // namespace Kavu::Content::Persons
