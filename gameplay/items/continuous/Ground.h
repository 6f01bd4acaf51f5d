#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/ForwardingItem.h"
#include "gameplay/items/continuous/ContinuousItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"

namespace Kavu::Brask::Gameplay::Items::Continuous {

// A stretch of walkable ground from its distance over its length on its level. A re-use re-stretches it before
// it moves, so its length is right when its placement completes.
class Ground : public ContinuousItem, public ForwardingItem {
public:
    Ground(const Spawning::PathItems::Factories::Grounds::GroundParameters& parameters,
           Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
           std::shared_ptr<IContinuousPathItemController> continuousPathItemController);

    Platform::Async::Task<> ReUseAsync(Spawning::PathItems::Factories::Grounds::GroundParameters parameters) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
