/*
 * Sets up an enemy whose facing, id and pendulum kind are all chosen by the caller. The kind
 * serves to find the spawner key and is not kept; the rest is handed on when the item is created.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemyBaseSetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemyKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies {

// Dogs, hobos and the giant boss; the scorpion boss has a setup of its own.
class EnemySetup : public EnemyBaseSetup<Factories::Enemies::EnemyParameters> {
public:
    // Throws a KavuException for None and ScorpionBoss.
    EnemySetup(EnemyKind enemyKind, float gap, std::int32_t groundLevel, bool backwardDirection, std::int32_t id,
               Timings::Pendulum::PendulumKind pendulumKind);

    static ItemKey GetKey(EnemyKind enemyKind);
    static Spawners::Keys::SpawnerKey GetSpawnerKey(EnemyKind enemyKind);

    Timings::Pendulum::PendulumKind PendulumKind() const { return _pendulumKind; }

    Factories::Enemies::EnemyParameters GetPathItemParameters(float distance) const override {
        // The order must follow the constructor of EnemyParameters: facing, then id, then pendulum
        // kind.
        return {distance, GroundLevel(), BackwardDirection(), Id(), _pendulumKind};
    }

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies
