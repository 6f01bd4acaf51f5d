#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// The impact effect of a landed blow.
#define KAVU_HIT_EFFECT(X) X(None, 0) X(Normal, 1) X(Bloody, 2)
KAVU_ENUM(HitEffect, std::int32_t, KAVU_HIT_EFFECT);

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
