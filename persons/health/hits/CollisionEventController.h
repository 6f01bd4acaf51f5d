#pragma once

#include <optional>

#include "core/di/KavuComponent.h"
#include "core/di/instances/ReachedFunc.h"
#include "persons/health/hits/IInteractable.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// Sits beside the player's animator, whose clips call Collide when the body touches the reached road sign or
// hydrant.
class CollisionEventController : public Core::DI::Components::KavuComponent {
public:
    using Inject = Platform::DI::Args<Core::DI::Instances::ReachedFunc<IInteractableItem>>;

    void Construct(Core::DI::Instances::ReachedFunc<IInteractableItem> interactableItemFactory);

    // Animation event: starts the reached item's reaction without waiting for it.
    void Collide();

    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;
    void OnDestroy() override;

private:
    std::optional<Core::DI::Instances::ReachedFunc<IInteractableItem>> _interactableItemFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
