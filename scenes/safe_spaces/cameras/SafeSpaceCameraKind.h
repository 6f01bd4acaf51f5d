#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::SafeSpaces::Cameras {

// The hub's fixed presets: the seated character, the vending machine, the standing character, the TV set.
#define KAVU_SAFE_SPACE_CAMERA_KIND(X) X(None, 0) X(Standard, 10) X(Can, 20) X(Upgrades, 30) X(TvSet, 40)
KAVU_ENUM(SafeSpaceCameraKind, std::int32_t, KAVU_SAFE_SPACE_CAMERA_KIND);

}  // namespace Kavu::Brask::SafeSpaces::Cameras
