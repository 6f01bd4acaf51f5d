#pragma once

#include <memory>

#include "persons/player/IPlayer.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners {

// Turns the episode's built setups into live path items as the player advances; one per gameplay scene.
struct ISpawner {
    virtual ~ISpawner() = default;

    // The first pass: everything in the start position's window, the player among it; publishes the player.
    virtual Platform::Async::Task<std::shared_ptr<Items::Persons::Players::IPlayer>> SpawnPlayerAsync() = 0;
    // The spawn loop; completes at its first check after the player has died.
    virtual Platform::Async::Task<> SpawnAcrossPlayerPathAsync(
        std::shared_ptr<Items::Persons::Players::IPlayer> player) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Spawners
