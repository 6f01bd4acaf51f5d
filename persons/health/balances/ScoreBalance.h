/*
 * Returns the score awards as constants from its overrides and keeps no state. Among the enemies
 * the award climbs from 500 for a dog through 1000, 2000 and 3000 to 5000 for Predator; a prop at
 * 300 pays more than a trap at 200.
 */
#pragma once

#include <cstdint>

#include "persons/health/balances/IScoreBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

class ScoreBalance : public virtual IScoreBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IScoreBalance>;

    std::int32_t Trap() const override { return 200; }
    std::int32_t Prop() const override { return 300; }
    std::int32_t Mara() const override { return 1000; }
    std::int32_t Headgut() const override { return 3000; }
    std::int32_t Biface() const override { return 2000; }
    std::int32_t Predator() const override { return 5000; }
    std::int32_t Dog() const override { return 500; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
