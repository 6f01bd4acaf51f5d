#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum {

// The timing-bar kinds; the episode builder stores one per trap and enemy setup.
#define KAVU_PENDULUM_KIND(X)                                                                                  \
    X(None, 0) X(Bad1000, 1) X(Bad40Normal80Perfect1000, 2) X(Bad40Normal80Perfect2000, 3) X(Bad90Normal1000, 4) \
    X(Bad80Normal1000, 5) X(Bad60Normal2000, 6) X(Bad60Perfect1000, 7) X(Bad60Perfect2000, 8)                  \
    X(PerfectEvenExpired1000, 9) X(Perfect1500, 10) X(Perfect2000, 11) X(EasyHoboFighting, 12)                 \
    X(HardHoboFighting, 13) X(ExtremeFast, 14) X(Dog, 15)
KAVU_ENUM(PendulumKind, std::int32_t, KAVU_PENDULUM_KIND);

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum
