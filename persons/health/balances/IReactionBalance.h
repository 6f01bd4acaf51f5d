#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

struct IReactionBalance {
    virtual ~IReactionBalance() = default;

    // The starting value of the reaction upgrade.
    virtual std::int32_t Reaction() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
