/*
 * Names the kinds of key element; KeyElementSetup has a spawner key for each but None.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::KeyElements {

#define KAVU_KEY_ELEMENT_KIND(X) X(None, 0) X(Hydrant, 1) X(RoadSignBo, 2)
KAVU_ENUM(KeyElementKind, std::int32_t, KAVU_KEY_ELEMENT_KIND);

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::KeyElements
