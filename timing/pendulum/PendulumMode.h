#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum {

// Whether a running bar is drawn; hidden for reactions tapped on the item itself.
#define KAVU_PENDULUM_MODE(X) X(None, 0) X(Visible, 10) X(Invisible, 20)
KAVU_ENUM(PendulumMode, std::int32_t, KAVU_PENDULUM_MODE);

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum
