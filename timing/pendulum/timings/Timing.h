#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings {

// The judgement of one tap on the timing bar.
#define KAVU_TIMING(X) X(Bad, 0) X(Normal, 10) X(Perfect, 20)
KAVU_ENUM(Timing, std::int32_t, KAVU_TIMING);

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings
