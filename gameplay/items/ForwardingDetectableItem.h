#pragma once

#include <memory>

#include "gameplay/items/ForwardingItem.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"

namespace Kavu::Brask::Gameplay::Items {

// The forwarding base of the items that every person detects (the traps and the check point); a kind that only
// some persons detect answers IsDetectableFor itself.
class ForwardingDetectableItem : public ForwardingItem, public virtual Spawning::PathItems::Custom::IDetectableItem {
public:
    bool IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const override;

protected:
    using ForwardingItem::ForwardingItem;
};

}  // namespace Kavu::Brask::Gameplay::Items
