#pragma once

#include <memory>
#include <typeindex>

#include "gameplay/spawning/path_items/factories/ISpawnerPathItemFactory.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners {

// The scope of one spawner key; it registers one path-item factory per parameter type.
struct ISpawnerScope {
    virtual ~ISpawnerScope() = default;

    template <class TPathItemParameters>
    std::shared_ptr<PathItems::Factories::ISpawnerPathItemFactory<TPathItemParameters>> GetPathItemFactory() {
        return std::static_pointer_cast<PathItems::Factories::ISpawnerPathItemFactory<TPathItemParameters>>(
            GetPathItemFactory(std::type_index(typeid(TPathItemParameters))));
    }

protected:
    // The factory for the parameter type, as ISpawnerPathItemFactory<that type>.
    virtual std::shared_ptr<void> GetPathItemFactory(std::type_index parametersType) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Spawners
