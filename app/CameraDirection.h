#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application {

// Which running direction of the character a camera item serves.
#define KAVU_CAMERA_DIRECTION(X) X(Both, 0) X(Forward, 10) X(Backward, 20)
KAVU_ENUM(CameraDirection, std::int32_t, KAVU_CAMERA_DIRECTION);

}  // namespace Kavu::Brask::Application
