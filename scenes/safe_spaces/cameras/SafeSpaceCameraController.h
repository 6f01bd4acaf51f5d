#pragma once

#include "app/CameraController.h"
#include "app/CameraItemController.h"
#include "scenes/safe_spaces/cameras/SafeSpaceCameraKind.h"

namespace Kavu::Brask::SafeSpaces::Cameras {

// The hub's camera controller, with one item per preset.
class SafeSpaceCameraController : public Application::CameraController<SafeSpaceCameraKind> {};

class SafeSpaceCameraItemController : public Application::CameraItemController<SafeSpaceCameraKind> {};

}  // namespace Kavu::Brask::SafeSpaces::Cameras
