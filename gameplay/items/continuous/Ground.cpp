/*
 * Applies the length in its parameters to a piece of ground, both when it is first built and when
 * it is used again at another place.
 */
#include "gameplay/items/continuous/Ground.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Continuous {

using Spawning::PathItems::Factories::Grounds::GroundParameters;

Ground::Ground(const GroundParameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
               std::shared_ptr<IContinuousPathItemController> continuousPathItemController)
    : ContinuousItem(std::move(continuousPathItemController)),
      ForwardingItem(Items::ItemKind::Ground, parameters, pathItemImplFactory) {
    // Works here because the base that holds the controller is already built.
    SetLength(parameters.Length());
}

Platform::Async::Task<> Ground::ReUseAsync(GroundParameters parameters) {
    SetLength(parameters.Length());
    return MoveTo(parameters);
}

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
