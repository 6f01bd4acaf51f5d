#pragma once

#include <cstdint>

namespace Kavu::Brask::Gameplay {

struct IHasGroundLevel {
    virtual ~IHasGroundLevel() = default;

    // The applied storey: it changes only when the owner touches its floor.
    virtual std::int32_t GroundLevel() const = 0;
};

}  // namespace Kavu::Brask::Gameplay
