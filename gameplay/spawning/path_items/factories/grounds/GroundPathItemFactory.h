#pragma once

#include <memory>

#include "gameplay/spawning/path_items/factories/common/SpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/grounds/GroundParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Grounds {

// A ground piece of no length is no item: no scope, no name, no count.
class GroundPathItemFactory : public Common::SpawnerPathItemFactory<GroundParameters> {
public:
    using SpawnerPathItemFactory::SpawnerPathItemFactory;

    Platform::Async::Task<std::shared_ptr<IItem<>>> CreateAsync(GroundParameters parameters) override {
        if (parameters.Length() == 0.0F) {
            return Platform::Async::FromResult(std::shared_ptr<IItem<>>());
        }
        return SpawnerPathItemFactory::CreateAsync(std::move(parameters));
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Grounds
