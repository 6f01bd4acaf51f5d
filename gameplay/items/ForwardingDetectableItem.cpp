/*
 * Answers true without reading the person, so a null one gets the same answer.
 */
#include "gameplay/items/ForwardingDetectableItem.h"

namespace Kavu::Brask::Gameplay::Items {

bool ForwardingDetectableItem::IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>&) const {
    return true;
}

}  // namespace Kavu::Brask::Gameplay::Items
