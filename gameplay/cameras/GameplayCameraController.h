#pragma once

#include "app/CameraController.h"
#include "app/CameraItemController.h"
#include "gameplay/cameras/CameraKind.h"

namespace Kavu::Brask::Gameplay::Cameras {

// The gameplay scene's camera controller, with one item per preset camera.
class GameplayCameraController : public Application::CameraController<CameraKind> {};

class RunnerCameraItemController : public Application::CameraItemController<CameraKind> {};

}  // namespace Kavu::Brask::Gameplay::Cameras
