/*
 * Describes the giant boss as an item template and wraps it in a spawner template. The item's
 * function sets up the animator first, then the components that handle motion, attack events,
 * sounds and hit effects, all on one root. GiantBossSpawnerTemplate ties that item to the
 * GiantBoss key, and the enemy group lists the result.
 */
#include "content/persons/GiantBossTemplates.h"

#include "animation/overrides/AnimatorOverridesController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/items/ItemParts.h"
#include "content/persons/PersonParts.h"
#include "gameplay/positioning/RootMotionController.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "platform/animation/Animator.h"
#include "scenes/hospital_street/persons/giants/installations/GiantInstallers.h"
#include "scenes/hospital_street/persons/giants/sounds/GiantAnimationSoundController.h"

namespace Kavu::Content::Persons {

namespace {

namespace Eng = Platform::Engine;
namespace Giants = Brask::HospitalStreet::Persons::Giants;

// The components whose functions the giant's clips call by name sit on the animator's object.
void AddGiantAnimatorEventComponents(Eng::SceneObject& root) {
    // Moving any of these to a child object would part them from the Animator, and the clips'
    // events would no longer find them.
    root.AddComponent<Brask::Gameplay::Items::Persons::Hits::AttackHitEventController>();
    Items::AddSpeaker(root);
    root.AddComponent<Giants::Sounds::GiantAnimationSoundController>(
        [](Giants::Sounds::GiantAnimationSoundController& sounds) {
            sounds._runSound = Items::Clip("GiantRun", 1.0f);
            sounds._rageSound = Items::Clip("GiantRage", 1.0f);
            sounds._disappointmentSound = Items::Clip("GiantDisappointment", 1.0f);
            sounds._stepSound = Items::Clip("GiantStep", 0.2f);
            sounds._fallSound = Items::Clip("GiantFall", 0.5f);
            sounds._laughSound = Items::Clip("GiantLaugh", 1.0f);
            sounds._tauntSound = Items::Clip("GiantTaunt", 1.0f);
        });
}

}  // namespace

std::shared_ptr<const Platform::Scenes::Template> GiantBossItemTemplate() {
    // The static makes the template once, on the first call; later calls return another pointer to
    // the same one, so they all describe the same giant.
    static const auto item =
        Items::ItemScopeTemplate<Giants::Installations::GiantScope>("GiantBoss", [](Eng::SceneObject& root) {
            const auto animator = root.AddComponent<Platform::Animation::Animator>();
            animator->SetController(Animators::GiantBossAnimatorController());
            // Switched off only after its controller is set, so the giant is ready to animate as
            // soon as something enables it.
            animator->SetEnabled(false);
            root.AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
            root.AddComponent<Brask::Gameplay::RootMotionController>();
            AddGiantAnimatorEventComponents(root);
            AddHitEffects(root);
        });
    return item;
}

Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate
GiantBossSpawnerTemplate() {
    // Asking for the spawner also creates the item template if nobody has asked for it yet.
    return Items::SpawnerOf(Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey::GiantBoss, GiantBossItemTemplate());
}

}  // namespace Kavu::Content::Persons
