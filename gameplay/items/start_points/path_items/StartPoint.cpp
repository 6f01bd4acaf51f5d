/*
 * Implements a start point as a forwarding item that refuses detection and simply moves when it is
 * re-used.
 */
#include "gameplay/items/start_points/path_items/StartPoint.h"

namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems {

StartPoint::StartPoint(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory)
    : ForwardingDetectableItem(Items::ItemKind::StartPoint, parameters, pathItemImplFactory) {}

bool StartPoint::IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const {
    // The answer does not depend on the person, so a null one is accepted too.
    static_cast<void>(person);
    return false;
}

Platform::Async::Task<> StartPoint::ReUseAsync(Parameters parameters) {
    return MoveTo(parameters);
}

}  // namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems
