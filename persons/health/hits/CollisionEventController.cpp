/*
 * Lets an animation clip start the reaction of an item: the event table binds Collide, which asks
 * the factory for the item anew at each event and keeps no reference to it. Construct must run
 * before the first event.
 */
#include "persons/health/hits/CollisionEventController.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

void CollisionEventController::Construct(Core::DI::Instances::ReachedFunc<IInteractableItem> interactableItemFactory) {
    _interactableItemFactory = std::move(interactableItemFactory);
}

void CollisionEventController::Collide() {
    if (!_interactableItemFactory) {
        throw Core::Utils::Logs::KavuException("Collision event controller is not constructed")
            .SetData("Origin", SceneObject().Name());
    }
    _interactableItemFactory->Create()->InteractAsync().Forget();
}

const Platform::Engine::AnimationEventTable& CollisionEventController::AnimationEvents() const {
    static const Platform::Engine::AnimationEventTable table{
        Platform::Engine::AnimationEvent::Of("Collide", &CollisionEventController::Collide)};
    return table;
}

void CollisionEventController::OnDestroy() {
    // Empties the optional, so a Collide after this throws as if Construct had never run.
    _interactableItemFactory.reset();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
