#pragma once

#include "app/CameraController.h"
#include "app/CameraItemController.h"
#include "scenes/hospital_ward/HospitalWardCameraKind.h"

namespace Kavu::Brask::HospitalWard {

// The ward's camera controller, with one item per preset.
class HospitalWardCameraController : public Application::CameraController<HospitalWardCameraKind> {};

class HospitalWardCameraItemController : public Application::CameraItemController<HospitalWardCameraKind> {};

}  // namespace Kavu::Brask::HospitalWard
