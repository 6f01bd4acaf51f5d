/*
 * Builds the spawner templates of four hobo characters, which share one recipe and differ only in
 * character type and spawner key. HoboSpawners instantiates HoboSpawner once per character; that
 * wraps an item template, whose builder fills the root object, into a spawner under the given key.
 * The character type decides two things at compile time: the scope the item is made with and,
 * through its SoundController, the sound component AddSounds puts on the root. Nothing is attached
 * to an object until an item's builder runs.
 */
#include "content/persons/HoboTemplates.h"

#include <type_traits>
#include <utility>

#include "animation/overrides/AnimatorOverridesController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/persons/PersonParts.h"
#include "enemies/hobos/characters/HoboCharacters.h"
#include "enemies/sounds/EnemyAnimationSoundController.h"
#include "gameplay/positioning/RootMotionController.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "persons/health/hits/CollisionEventController.h"
#include "platform/animation/Animator.h"
#include "platform/text/Enum.h"

namespace Kavu::Content::Persons {

namespace {

namespace Eng = Platform::Engine;
namespace Characters = Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters;
namespace Hits = Brask::Gameplay::Items::Persons::Hits;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

// Works for whichever sound controller the character names, as long as it has the three shared
// clip fields. The laugh and land fields are touched only under `if constexpr`, so a controller
// without them still compiles; a plain `if` would not allow that.
template <class TSounds>
void AddSounds(Eng::SceneObject& root) {
    Items::AddSpeaker(root);
    root.AddComponent<TSounds>([](TSounds& sounds) {
        sounds._runSound = Items::Clip("HoboRun", 1.0f);
        sounds._rageSound = Items::Clip("HoboRage", 1.0f);
        sounds._disappointmentSound = Items::Clip("HoboDisappointment", 1.0f);
        if constexpr (std::is_same_v<TSounds, Characters::HeadgutAnimationSoundController>) {
            sounds._laughSound = Items::Clip("HeadgutLaugh", 1.0f);
            sounds._landSound = Items::Clip("HeadgutLand", 0.5f);
        }
    });
}

// The item's name is derived from the key, so MaraEnemy gives "MaraEnemyItem" and two keys never
// share a name. The key and TCharacter are passed separately and nothing checks that they match,
// so a new hobo needs the right pair in HoboSpawners.
template <class TCharacter>
Items::SpawnerTemplate HoboSpawner(SpawnerKey key) {
    return Items::SpawnerOf(
        key, Items::ItemScopeTemplate<Characters::HoboCharacterScope<TCharacter>>(
                 Platform::Text::EnumName(key) + "Item", [](Eng::SceneObject& root) {
                     root.AddComponent<Platform::Animation::Animator>()->SetController(
                         Animators::HoboAnimatorController());
                     root.AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
                     root.AddComponent<Brask::Gameplay::RootMotionController>();
                     root.AddComponent<Hits::AttackHitEventController>();
                     root.AddComponent<Hits::CollisionEventController>();
                     AddSounds<typename TCharacter::SoundController>(root);
                     AddHitEffects(root);
                 }));
}

}  // namespace

std::vector<Items::SpawnerTemplate> HoboSpawners() {
    return {HoboSpawner<Characters::MaraCharacter>(SpawnerKey::MaraEnemy),
            HoboSpawner<Characters::BifaceCharacter>(SpawnerKey::BifaceEnemy),
            HoboSpawner<Characters::HeadgutCharacter>(SpawnerKey::HeadgutEnemy),
            HoboSpawner<Characters::PredatorCharacter>(SpawnerKey::PredatorEnemy)};
}

}  // namespace Kavu::Content::Persons
