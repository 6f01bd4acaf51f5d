#pragma once

#include <memory>

#include "app/scores/IAward.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "platform/di/List.h"

// Only named here: the person interface derives from this one.
namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {
struct IPerson;
}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Custom {

// An item that persons can reach; passing it awards its Score.
struct IDetectableItem : public virtual IItem<>, public virtual Application::Scores::IAward {
    using Bases = Platform::DI::List<IItem<>, Application::Scores::IAward>;

    virtual bool IsDetectableFor(const std::shared_ptr<Items::Persons::PathItems::IPerson>& person) const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Custom
