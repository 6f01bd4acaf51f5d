#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "gameplay/spawning/spawners/SpawnedItem.h"
#include "persons/player/IPlayer.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners {

// The outcome of one spawn pass: its items in creation order and the player among them, if any. Not a success
// when the window had nothing to hand out.
class SpawningResult {
public:
    SpawningResult(std::vector<SpawnedItem> spawnedPathItems, std::shared_ptr<Items::Persons::Players::IPlayer> player,
                   bool success)
        : _spawnedPathItems(std::move(spawnedPathItems)), _player(std::move(player)), _success(success) {}

    const std::vector<SpawnedItem>& SpawnedPathItems() const { return _spawnedPathItems; }
    const std::shared_ptr<Items::Persons::Players::IPlayer>& Player() const { return _player; }
    bool Success() const { return _success; }

private:
    std::vector<SpawnedItem> _spawnedPathItems;
    std::shared_ptr<Items::Persons::Players::IPlayer> _player;
    bool _success;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Spawners
