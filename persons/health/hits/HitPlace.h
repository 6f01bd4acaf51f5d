#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// The body place an attack aims at or a hit lands on.
#define KAVU_HIT_PLACE(X) X(Undefined, 0) X(Head, 10) X(Body, 20) X(Legs, 30)
KAVU_ENUM(HitPlace, std::int32_t, KAVU_HIT_PLACE);

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
