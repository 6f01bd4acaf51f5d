#pragma once

#include "gameplay/positioning/IJumpCalculator.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// Jump heights under the world's physics gravity, read at every call. A speed of 0 gives a height of 0: the
// flight time would be a division by zero.
class JumpCalculator : public virtual IJumpCalculator, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IJumpCalculator>;

    float GetJumpHeight(float jumpDistance, float velocity) const override;

    float GetJumpSpeedGivenHeight(float height) const;
    float GetJumpHeightGivenTime(float time) const;
    float GetJumpHeightGivenSpeedAndDistance(float speed, float distance) const;
};

}  // namespace Kavu::Brask::Gameplay
