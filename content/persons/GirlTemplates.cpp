/*
 * Describes the girl as an item template and gives her a spawner of her own kind. Her item is
 * furnished much like the giant's: animator, overrides and root motion first, then the event
 * components and hit effects on the same root. Her spawner is written out by hand because it needs
 * a special scope and a camera target besides the usual controller.
 */
#include "content/persons/GirlTemplates.h"

#include "animation/overrides/AnimatorOverridesController.h"
#include "content/animators/AnimatorControllers.h"
#include "content/items/ItemParts.h"
#include "content/persons/PersonParts.h"
#include "content/persons/PlayerTemplates.h"
#include "gameplay/positioning/RootMotionController.h"
#include "gameplay/spawning/installations/controllers/SpawnerController.h"
#include "gameplay/spawning/installations/custom/GirlSpawnerScope.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "scenes/hospital_street/persons/girls/installations/GirlScopes.h"
#include "scenes/hospital_street/persons/girls/sounds/GirlAnimationSoundController.h"

namespace Kavu::Content::Persons {

namespace {

namespace Eng = Platform::Engine;
namespace Girls = Brask::HospitalStreet::Persons::Girls;

// Her cry and her fall are events of her clips, so their component sits on the animator's object.
void AddGirlAnimatorEventComponents(Eng::SceneObject& root) {
    // The clips' events look for their functions on the object that holds the Animator, so these
    // must stay on that root.
    root.AddComponent<Brask::Gameplay::Items::Persons::Hits::AttackHitEventController>();
    Items::AddSpeaker(root);
    root.AddComponent<Girls::Sounds::GirlAnimationSoundController>(
        [](Girls::Sounds::GirlAnimationSoundController& sounds) {
            sounds._helpSound = Items::Clip("Help", 1.0f);
            sounds._fallSound = Items::Clip("Fall", 0.5f);
        });
}

}  // namespace

std::shared_ptr<const Platform::Scenes::Template> GirlItemTemplate() {
    // Made once, on the first call, and shared from then on.
    static const auto item =
        Items::ItemScopeTemplate<Girls::Installations::GirlScope>("Girl", [](Eng::SceneObject& root) {
            // Unlike the giant's, her animator is not switched off here.
            root.AddComponent<Platform::Animation::Animator>()->SetController(Animators::GirlAnimatorController());
            root.AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
            root.AddComponent<Brask::Gameplay::RootMotionController>();
            AddGirlAnimatorEventComponents(root);
            AddHitEffects(root);
        });
    return item;
}

Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate GirlSpawnerTemplate() {
    namespace Spawning = Brask::Gameplay::Spawning;
    return {Spawning::Spawners::Keys::SpawnerKey::Girl, "GirlSpawner", [](Eng::SceneObject& root) {
                // The item template is fetched when a spawner is built, not when this spawner
                // template is made.
                root.AddComponent<Spawning::Installations::Custom::GirlSpawnerScope>()->_pathItemScope =
                    GirlItemTemplate();
                root.AddComponent<Spawning::Installations::Controllers::SpawnerController>();
                // The target belongs to the spawner's root, not to the girl's item, so an item
                // built from her template brings no target of its own.
                AddCameraTarget(root);
            }};
}

}  // namespace Kavu::Content::Persons
