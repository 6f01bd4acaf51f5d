#include "persons/health/balances/UpgradeBalance.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

std::int32_t UpgradeBalance::GetCost(std::int32_t totalLevel) const {
    // Every step is rounded to single precision (the build forbids contraction), which is why 11 costs 1889 and
    // 32 costs 3779: prices players have paid, so they must not drift.
    const float level = static_cast<float>(totalLevel);
    const float scaled = level * 0.1f;
    const float factor = scaled + 1.0f;
    const float cost = factor * 900.0f;
    return static_cast<std::int32_t>(cost);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
