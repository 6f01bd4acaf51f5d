/*
 * Gives the check point its fixed reach gap.
 */
#pragma once

#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints {

class CheckPointGap : public Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {
public:
    // Larger than CheckPointHandler's GapToUnlock of 10, which leaves 18 - 10 = 8 for the run up
    // to the padlocks.
    float Discover() const override { return 18.0F; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints
