/*
 * A single X-macro list pairs each scenario name with its fixed number and feeds KAVU_ENUM.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Scenes::Parameters {

#define KAVU_HOSPITAL_WARD_SCENARIO(X) X(GirlSit, 0) X(ShowGiant, 1) X(PlayerWakeUp, 2)
KAVU_ENUM(HospitalWardScenario, std::int32_t, KAVU_HOSPITAL_WARD_SCENARIO);

}  // namespace Kavu::Brask::Scenes::Parameters
