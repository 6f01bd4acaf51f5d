#pragma once

#include <memory>

#include "gameplay/spawning/path_items/IItem.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories {

// Turns one set of spawn parameters into a live item; resolved from a spawner scope by parameter type.
template <class TPathItemParameters>
struct ISpawnerPathItemFactory {
    virtual ~ISpawnerPathItemFactory() = default;

    virtual Platform::Async::Task<std::shared_ptr<PathItems::IItem<>>> CreateAsync(TPathItemParameters parameters) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories
