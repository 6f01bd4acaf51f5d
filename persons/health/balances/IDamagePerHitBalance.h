#pragma once

#include "persons/health/balances/IPersonBalance.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// The damage one ordinary hit of each person kind deals.
struct IDamagePerHitBalance : public virtual IPersonBalance {
    using Bases = Platform::DI::List<IPersonBalance>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
