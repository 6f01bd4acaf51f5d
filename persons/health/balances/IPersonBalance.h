#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// One number per person kind; Mara, Biface, Headgut and Predator are the four hobo characters.
struct IPersonBalance {
    virtual ~IPersonBalance() = default;

    virtual std::int32_t Player() const = 0;
    virtual std::int32_t Dog() const = 0;
    virtual std::int32_t ScorpionBoss() const = 0;
    virtual std::int32_t GiantBoss() const = 0;
    virtual std::int32_t Girl() const = 0;
    virtual std::int32_t Mara() const = 0;
    virtual std::int32_t Biface() const = 0;
    virtual std::int32_t Headgut() const = 0;
    virtual std::int32_t Predator() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
