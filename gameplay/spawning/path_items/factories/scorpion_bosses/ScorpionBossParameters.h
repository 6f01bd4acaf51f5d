/*
 * Extends the enemy parameters with the position in which the boss starts. The facing and the
 * pendulum kind are settled in the constructor, so a setup passes four values, not six.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/ScorpionBossPosition.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::ScorpionBosses {

class ScorpionBossParameters : public Enemies::EnemyParameters {
public:
    // The boss is never backward and runs no timing bar of its own.
    ScorpionBossParameters(float distance, std::int32_t groundLevel, std::int32_t id,
                           Setup::Persons::Enemies::ScorpionBossPosition position)
        : EnemyParameters(distance, groundLevel, false, id, Timings::Pendulum::PendulumKind::None),
          _position(position) {}

    Setup::Persons::Enemies::ScorpionBossPosition Position() const { return _position; }

    // Compares the enemy part too: bosses at the same distance but with different start positions
    // are unequal.
    bool operator==(const ScorpionBossParameters&) const = default;

private:
    Setup::Persons::Enemies::ScorpionBossPosition _position;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::ScorpionBosses
