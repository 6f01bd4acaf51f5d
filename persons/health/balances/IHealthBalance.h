#pragma once

#include "persons/health/balances/IPersonBalance.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// Health points per person kind.
struct IHealthBalance : public virtual IPersonBalance {
    using Bases = Platform::DI::List<IPersonBalance>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
