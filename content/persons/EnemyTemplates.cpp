/*
 * Assembles the dog's item and gathers the spawners of the enemies into one group. Control runs
 * from the group inwards: RegisterEnemyGroup stores a group template, its function hands the
 * spawner templates to the group scope, and a spawner's function points its own components at an
 * item template. Nothing is put on a scene object until one of these functions is called with a
 * root. Item templates are held by shared pointers to const, so several holders can use one
 * without changing it.
 */
#include "content/persons/EnemyTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "animation/overrides/AnimatorOverridesController.h"
#include "app/audio/KavuAudioSourceController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/persons/GiantBossTemplates.h"
#include "content/persons/HoboTemplates.h"
#include "content/persons/PersonParts.h"
#include "content/persons/ScorpionBossTemplates.h"
#include "content/scenes/GameplayGroups.h"
#include "enemies/dogs/installations/DogScopes.h"
#include "enemies/dogs/sounds/DogAnimationSoundController.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/RootMotionController.h"
#include "gameplay/spawning/installations/controllers/SpawnerController.h"
#include "gameplay/spawning/installations/custom/EnemySpawnerGroupScope.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Renderer.h"
#include "platform/text/Enum.h"

namespace Kavu::Content::Persons {

namespace {

namespace Eng = Platform::Engine;
namespace Gameplay = Brask::Gameplay;
namespace Dogs = Brask::Gameplay::Items::Persons::Enemies::Dogs;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

// The name is taken by value and moved into the clip. Each call makes a separate clip, which its
// holders can share but not alter.
std::shared_ptr<const Platform::Audio::AudioClip> Clip(std::string name, float seconds) {
    return std::make_shared<Platform::Audio::AudioClip>(Platform::Audio::AudioClip{std::move(name), seconds});
}

// The dog's sounds share one source; the run's loop is cut by whatever plays next.
void AddDogSounds(Eng::SceneObject& root) {
    // The source and its controller are added ahead of the sound component that plays through
    // them.
    root.AddComponent<Platform::Audio::AudioSource>();
    root.AddComponent<Brask::Application::Audio::KavuAudioSourceController>();
    root.AddComponent<Dogs::Sounds::DogAnimationSoundController>([](Dogs::Sounds::DogAnimationSoundController& sounds) {
        sounds._runSound = Clip("DogRun", 1.0f);
        sounds._barkSound = Clip("DogBark", 0.5f);
        sounds._growlSound = Clip("DogGrowl", 0.5f);
        sounds._whineSound = Clip("DogWhine", 0.5f);
    });
}

// An enemy's spawner over its one item template.
SpawnerTemplate EnemySpawnerOf(SpawnerKey key, TemplatePtr item) {
    // The spawner is named after its key's enum name with "Spawner" added. The item pointer is
    // moved into the function, which keeps the template alive as long as the spawner template or a
    // copy of it exists.
    return {
        key, Platform::Text::EnumName(key) + "Spawner", [item = std::move(item)](Eng::SceneObject& root) {
            root.AddComponent<Gameplay::Spawning::Installations::Scopes::SpawnerScope>()->_pathItemScope = item;
            // Scope and controller must refer to the same template. The controller takes a list,
            // here of exactly one item.
            root.AddComponent<Gameplay::Spawning::Installations::Controllers::SpawnerController>()->_pathItemScopes = {
                item};
        }};
}

}  // namespace

TemplatePtr ZombieDogItemTemplate() {
    // Built on the first call and shared by later ones. Only the recipe is shared: its function
    // captures nothing and adds a fresh set of components to each root it receives.
    static const TemplatePtr item = std::make_shared<const Platform::Scenes::Template>(Platform::Scenes::Template{
        "ZombieDog", [](Eng::SceneObject& root) {
            root.AddComponent<Gameplay::PositionableController>();
            // Frozen until its reaction to the player brings it into play.
            const auto animator = root.AddComponent<Platform::Animation::Animator>();
            animator->SetController(Animators::DogAnimatorController());
            animator->SetEnabled(false);
            root.AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
            root.AddComponent<Gameplay::RootMotionController>();
            root.CreateChild("Body")->AddComponent<Eng::Renderer>();
            // This sits on the root beside the Animator, not on the Body child that is drawn.
            root.AddComponent<Gameplay::Items::Persons::Hits::AttackHitEventController>();
            AddDogSounds(root);
            AddHitEffects(root);
            // Keep the scope last, so that the components above are already on the root when it is
            // added.
            root.AddComponent<Dogs::Installations::DogScope>();
        }});
    return item;
}

std::vector<SpawnerTemplate> EnemySpawners() {
    // The hobos' list is taken over first, then the dog, the scorpion boss and the giant boss are
    // appended in that order.
    std::vector<SpawnerTemplate> spawners = HoboSpawners();
    spawners.push_back(EnemySpawnerOf(SpawnerKey::ZombieDog, ZombieDogItemTemplate()));
    spawners.push_back(ScorpionBossSpawnerTemplate());
    spawners.push_back(GiantBossSpawnerTemplate());
    return spawners;
}

void RegisterEnemyGroup() {
    // EnemySpawners runs once here, during registration, and its result is stored in the function.
    // Each group built from the template then receives its own copy of that list.
    Scenes::PutGameplayGroupTemplate(
        {SpawnerGroupKey::Enemy, "EnemyGroup", [spawners = EnemySpawners()](Eng::SceneObject& root) {
             AddHealthBar(root);
             root.AddComponent<Gameplay::Spawning::Installations::Custom::EnemySpawnerGroupScope>()->_spawnerScopes =
                 spawners;
         }});
}

}  // namespace Kavu::Content::Persons
