/*
 * Names the kinds of check point; CheckPointSetup maps each of them but None to a spawner key.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::CheckPoints {

#define KAVU_CHECK_POINT_KIND(X) X(None, 0) X(CheckPointStart, 1) X(CheckPointFinish, 2) X(StartPoint, 3)
KAVU_ENUM(CheckPointKind, std::int32_t, KAVU_CHECK_POINT_KIND);

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::CheckPoints
