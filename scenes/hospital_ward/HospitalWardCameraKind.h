#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::HospitalWard {

// The ward's presets; the story scenes switch only to the window and the surgery instruments.
#define KAVU_HOSPITAL_WARD_CAMERA_KIND(X) \
    X(None, 0) X(Standard, 10) X(Window, 20) X(SurgeryInstruments, 30) X(Player, 40) X(Girl, 50)
KAVU_ENUM(HospitalWardCameraKind, std::int32_t, KAVU_HOSPITAL_WARD_CAMERA_KIND);

}  // namespace Kavu::Brask::HospitalWard
