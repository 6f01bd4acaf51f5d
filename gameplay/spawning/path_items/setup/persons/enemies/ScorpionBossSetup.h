/*
 * Sets up the scorpion boss under a fixed key, with a start position in place of a facing and a
 * pendulum kind.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/scorpion_bosses/ScorpionBossParameters.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemyBaseSetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/ScorpionBossPosition.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies {

class ScorpionBossSetup : public EnemyBaseSetup<Factories::ScorpionBosses::ScorpionBossParameters> {
public:
    // The false is the facing. ScorpionBossParameters sets the same value for itself, so a change
    // of facing must be made in both places.
    ScorpionBossSetup(float gap, std::int32_t groundLevel, ScorpionBossPosition position, std::int32_t id)
        : EnemyBaseSetup(ItemKey(Spawners::Keys::SpawnerGroupKey::Enemy, Spawners::Keys::SpawnerKey::ScorpionBoss), gap,
                         groundLevel, false, id),
          _position(position) {}

    ScorpionBossPosition Position() const { return _position; }

    Factories::ScorpionBosses::ScorpionBossParameters GetPathItemParameters(float distance) const override {
        // Neither facing nor pendulum kind is passed, as the parameters fill in both.
        return {distance, GroundLevel(), Id(), _position};
    }

private:
    ScorpionBossPosition _position;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies
