/*
 * Builds the small shared pieces from which item templates are put together: clips, speakers,
 * spawner templates, and the tap zone with its hints. The speaker and tap helpers add to a live
 * object at once. The spawner helpers only return a recipe, whose lambda adds the scope and its
 * controller when a root is supplied.
 */
#include "content/items/ItemParts.h"

#include "app/audio/KavuAudioSourceController.h"
#include "gameplay/spawning/installations/controllers/SpawnerController.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/text/Enum.h"
#include "timing/input/controllers/ItemUserInputController.h"
#include "timing/tutorial/controllers/ArrowTutorialController.h"
#include "timing/tutorial/controllers/GestureTutorialController.h"
#include "timing/tutorial/controllers/texts/ArrowTextTutorialController.h"
#include "timing/tutorial/controllers/texts/GestureTextTutorialController.h"

namespace Kavu::Content::Items {

namespace Eng = Platform::Engine;
namespace Spawning = Brask::Gameplay::Spawning;
namespace Tutorials = Brask::Gameplay::Tutorials::Controllers;
using Spawning::Spawners::Keys::SpawnerKey;

std::shared_ptr<const Platform::Audio::AudioClip> Clip(std::string name, float seconds) {
    return std::make_shared<Platform::Audio::AudioClip>(Platform::Audio::AudioClip{std::move(name), seconds});
}

void AddSpeaker(Eng::SceneObject& object) {
    // The source goes on first, so it is already on the object when the controller over it is
    // added.
    object.AddComponent<Platform::Audio::AudioSource>();
    object.AddComponent<Brask::Application::Audio::KavuAudioSourceController>();
}

// Goes through the variant path with a list of one, so the scope and the controller end up naming
// the same template.
SpawnerTemplate SpawnerOf(SpawnerKey key, TemplatePtr pathItemScope) {
    return SpawnerOfVariants(key, {std::move(pathItemScope)});
}

// The lambda keeps its own copy of the list because it runs after this function has returned,
// perhaps more than once. The spawner is named after its key, so Hydrant gives "HydrantSpawner".
SpawnerTemplate SpawnerOfVariants(SpawnerKey key, std::vector<TemplatePtr> variants) {
    // The spawner's installer looks its controller up, so every spawner carries one, if only with one template.
    return {key, Platform::Text::EnumName(key) + "Spawner", [variants](Eng::SceneObject& root) {
                // An empty list leaves the scope's template null, since front() on an empty vector
                // is undefined behaviour. Otherwise the order of the list matters: its first entry
                // becomes the scope's own template.
                root.AddComponent<Spawning::Installations::Scopes::SpawnerScope>()->_pathItemScope =
                    variants.empty() ? nullptr : variants.front();
                root.AddComponent<Spawning::Installations::Controllers::SpawnerController>()->_pathItemScopes =
                    variants;
            }};
}

void AddTapInput(Eng::SceneObject& root) {
    // A trigger: taps press it, bodies pass through it.
    const auto tapZone = root.CreateChild("TapZone");
    tapZone->Transform().SetLocalPosition(Eng::Vector3{0.0f, 1.0f, 0.0f});
    const auto collider = tapZone->AddComponent<Platform::Physics::BoxCollider>();
    // A box of side 2 around a point 1 above the root reaches from height 0 to 2, so it stands on
    // the item's ground level. Changing the height alone would sink it or lift it off.
    collider->SetSize(Eng::Vector3{2.0f, 2.0f, 2.0f});
    collider->SetIsTrigger(true);
    tapZone->AddComponent<Brask::Gameplay::Timings::Input::Controllers::ItemUserInputController>();

    // Each overlay hides itself when it wakes; the tap zone presenter shows them around a bar.
    const auto hints = root.CreateChild("TutorialHints");
    // The hints hang at 2.5, half a unit above the top of the tap zone.
    hints->Transform().SetLocalPosition(Eng::Vector3{0.0f, 2.5f, 0.0f});
    hints->CreateChild("Arrow")->AddComponent<Tutorials::Arrows::ArrowTutorialController>();
    hints->CreateChild("ArrowText")->AddComponent<Tutorials::Texts::ArrowTextTutorialController>();
    hints->CreateChild("Gesture")->AddComponent<Tutorials::Gestures::GestureTutorialController>();
    hints->CreateChild("GestureText")->AddComponent<Tutorials::Texts::GestureTextTutorialController>();
}

}  // namespace Kavu::Content::Items
