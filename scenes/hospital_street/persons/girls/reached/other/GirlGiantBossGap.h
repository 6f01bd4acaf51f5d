#pragma once

#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Reached::Other {

// The girl reaches the giant once it is within (0, 20] of her.
class GirlGiantBossGap final : public Gameplay::Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {
public:
    float Discover() const override { return 20.0F; }
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Reached::Other
