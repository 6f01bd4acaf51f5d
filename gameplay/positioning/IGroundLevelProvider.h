#pragma once

#include <cstdint>

#include "gameplay/positioning/GroundSubLevel.h"
#include "gameplay/positioning/IHasGroundLevel.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay {

// The storey of one scope: the pending level moves the floor at once, the applied one follows at the landing.
struct IGroundLevelProvider : public virtual IHasGroundLevel {
    using Bases = Platform::DI::List<IHasGroundLevel>;

    virtual GroundSubLevel AppliedGroundSubLevel() const = 0;
    // Stands the owner on its floor at once.
    virtual void SetGrounded() = 0;
    virtual void IncreaseGroundLevel() = 0;
    virtual void SetGroundLevel(std::int32_t groundLevel) = 0;
    virtual void SetGroundSubLevel(GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) = 0;
    // Never below the floor.
    virtual float GetNormalizedPositionY(float positionY) const = 0;
};

}  // namespace Kavu::Brask::Gameplay
