/*
 * Builds a health table from seven given values, each of which must be above zero, so 1 is the
 * lowest that passes.
 */
#include "persons/health/balances/HealthBalance.h"

#include "core/utils/Argument.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

namespace {

using Core::Utils::Argument;

}  // namespace

HealthBalance::HealthBalance(std::int32_t player, std::int32_t scorpionBoss, std::int32_t giantBoss, std::int32_t mara,
                             std::int32_t biface, std::int32_t headgut, std::int32_t predator) {
    Argument::IsGreaterThanZero(player, "player");
    Argument::IsGreaterThanZero(scorpionBoss, "scorpionBoss");
    Argument::IsGreaterThanZero(giantBoss, "giantBoss");
    Argument::IsGreaterThanZero(mara, "mara");
    Argument::IsGreaterThanZero(biface, "biface");
    Argument::IsGreaterThanZero(headgut, "headgut");
    Argument::IsGreaterThanZero(predator, "predator");
    // Replaces the defaults from the header, which stay in force just for a table built without
    // arguments. Player, for example, is 80 until this line runs.
    _player = player;
    _scorpionBoss = scorpionBoss;
    _giantBoss = giantBoss;
    _mara = mara;
    _biface = biface;
    _headgut = headgut;
    _predator = predator;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
