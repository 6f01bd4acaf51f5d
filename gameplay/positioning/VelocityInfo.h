/*
 * Pairs a speed with a direction flag, compared with exact float equality; the flag becomes a
 * minus sign only in the text.
 */
#pragma once

#include <string>

#include "platform/text/NumberText.h"

namespace Kavu::Brask::Gameplay {

struct VelocityInfo {
    float Velocity = 0.0f;
    bool BackwardDirection = false;

    friend bool operator==(const VelocityInfo&, const VelocityInfo&) = default;

    // "-6" backward, "6" forward.
    std::string ToString() const { return (BackwardDirection ? "-" : "") + Platform::Text::FormatFloat(Velocity); }
};

}  // namespace Kavu::Brask::Gameplay
