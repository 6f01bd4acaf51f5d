#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/episodes/configs/builders/BuilderArguments.h"
#include "gameplay/spawning/path_items/setup/IItemSetup.h"
#include "gameplay/spawning/path_items/setup/check_points/CheckPointKind.h"
#include "gameplay/spawning/path_items/setup/key_elements/KeyElementKind.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemyKind.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/ScorpionBossPosition.h"
#include "gameplay/spawning/path_items/setup/persons/npcs/NpcKind.h"
#include "gameplay/spawning/path_items/setup/traps/SimpleTrapKind.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

// Turns the builder's verbs into item setups. Every setup takes the current ground level when it is added.
struct IEpisodeConstructor {
    using ItemSetups = std::vector<std::shared_ptr<Gameplay::Spawning::PathItems::Setup::IItemSetup>>;

    virtual ~IEpisodeConstructor() = default;

    // The next entry of the trap queue.
    virtual void AddTrap() = 0;
    // The next entry of the enemy queue.
    virtual void AddEnemy() = 0;
    virtual void AddSimpleTrap(Gameplay::Spawning::PathItems::Setup::Traps::SimpleTrapKind kind, ItemGap gap,
                               Gameplay::Timings::Pendulum::PendulumKind pendulumKind) = 0;
    virtual void AddKeyElement(Gameplay::Spawning::PathItems::Setup::KeyElements::KeyElementKind kind, ItemGap gap) = 0;
    virtual void AddCheckPoint(Gameplay::Spawning::PathItems::Setup::CheckPoints::CheckPointKind kind, ItemGap gap) = 0;
    // Lowers the ground by 2 behind it.
    virtual void AddDownhill(ItemGap gap, Gameplay::Timings::Pendulum::PendulumKind pendulumKind) = 0;
    // Raises the ground by 1 behind it.
    virtual void AddWall(ItemGap gap, Gameplay::Timings::Pendulum::PendulumKind pendulumKind) = 0;
    virtual void AddProp(Gameplay::Spawning::Spawners::Keys::SpawnerKey key, ItemGap gap, HidesKey hasKey) = 0;
    virtual void AddScorpionBoss(
        ItemGap gap, Gameplay::Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition position) = 0;
    virtual void AddNpc(Gameplay::Spawning::PathItems::Setup::Persons::Npcs::NpcKind kind, ItemGap gap,
                        Backward backwardDirection) = 0;
    virtual void AddEnemy(Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind kind, ItemGap gap,
                          Backward backwardDirection, Gameplay::Timings::Pendulum::PendulumKind pendulumKind) = 0;
    virtual void AddPlayer(ItemGap gap, Backward backwardDirection) = 0;
    virtual void AddExtra(Gameplay::Spawning::Spawners::Keys::SpawnerKey key, ItemGap gap) = 0;
    virtual void AddChasm(ItemGap gap, Gameplay::Timings::Pendulum::PendulumKind pendulumKind) = 0;
    // The ground level becomes that of the last one.
    virtual void AddRange(ItemSetups setups) = 0;
    virtual void SetGroundLevel(std::int32_t groundLevel) = 0;
    virtual const ItemSetups& PathItemSetups() const = 0;
    // The ground level of the first and of the last setup; 0 when there is none.
    virtual std::int32_t InitialGroundLevel() const = 0;
    virtual std::int32_t FinalGroundLevel() const = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
