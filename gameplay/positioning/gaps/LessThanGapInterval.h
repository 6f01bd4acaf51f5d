#pragma once

#include "gameplay/positioning/gaps/GapInterval.h"

namespace Kavu::Brask::Gameplay::Gaps {

// At most max, down to a finite floor 1000 below it (exclusive).
class LessThanGapInterval : public GapInterval {
public:
    static constexpr float MinGapDelta = 1000.0F;

    explicit LessThanGapInterval(float max) : GapInterval(max - MinGapDelta, max) {}
    LessThanGapInterval(float min, float max) : GapInterval(min, max) {}
};

}  // namespace Kavu::Brask::Gameplay::Gaps
