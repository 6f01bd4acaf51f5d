#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// The score awarded for passing a trap, breaking a prop and killing each enemy.
struct IScoreBalance {
    virtual ~IScoreBalance() = default;

    virtual std::int32_t Trap() const = 0;
    virtual std::int32_t Prop() const = 0;
    virtual std::int32_t Mara() const = 0;
    virtual std::int32_t Headgut() const = 0;
    virtual std::int32_t Biface() const = 0;
    virtual std::int32_t Predator() const = 0;
    virtual std::int32_t Dog() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
