/*
 * Answers with a constant, so it keeps no state; the value 1 lies nine upgrade steps of 1 below
 * the reaction maximum of 10.
 */
#pragma once

#include <cstdint>

#include "persons/health/balances/IReactionBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

class ReactionBalance : public virtual IReactionBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IReactionBalance>;

    std::int32_t Reaction() const override { return 1; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
