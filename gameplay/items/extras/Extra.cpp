/*
 * Builds and re-uses scenery items; a re-use is a plain move to the new parameters, with nothing
 * else to reset.
 */
#include "gameplay/items/extras/Extra.h"

namespace Kavu::Brask::Gameplay::Items::Extras {

using Spawning::PathItems::Setup::Extras::ExtraParameters;

Extra::Extra(const ExtraParameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory)
    : ForwardingItem(Items::ItemKind::Extra, parameters, pathItemImplFactory) {}

Platform::Async::Task<> Extra::ReUseAsync(ExtraParameters parameters) {
    return MoveTo(parameters);
}

}  // namespace Kavu::Brask::Gameplay::Items::Extras
