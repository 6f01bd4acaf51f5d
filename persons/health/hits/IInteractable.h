#pragma once

#include "gameplay/spawning/path_items/IItem.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// What a person's touch sets off: a hydrant breaking, a road sign pulled out.
struct IInteractable {
    virtual ~IInteractable() = default;

    virtual Platform::Async::Task<> InteractAsync() = 0;
};

// A path item that is also interactable; persons read it as the reached item they collide with.
struct IInteractableItem : public virtual Spawning::PathItems::IItem<>, public virtual IInteractable {
    using Bases = Platform::DI::List<Spawning::PathItems::IItem<>, IInteractable>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
