#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/setup/ItemKey.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners {
struct ISpawnerScope;
}

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup {

// What the spawner turns into a path item.
struct IItemSetup {
    virtual ~IItemSetup() = default;

    virtual ItemKey Key() const = 0;
    // The extent along the path; 0 unless the setup sets it.
    virtual float Length() const = 0;
    // The distance from the previous setup of the episode.
    virtual float Gap() const = 0;
    virtual std::int32_t GroundLevel() const = 0;
    // Creates the item at an absolute distance.
    virtual Platform::Async::Task<std::shared_ptr<PathItems::IItem<>>> CreateAsync(
        std::shared_ptr<Spawners::ISpawnerScope> spawnerScope, float distance) const = 0;

    // "<spawner key>: <gap> / <ground level>".
    virtual std::string ToString() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup
