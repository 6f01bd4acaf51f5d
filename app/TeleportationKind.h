/*
 * Tells an arriving character's teleport from a departing one; zero stands for neither.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application {

#define KAVU_TELEPORTATION_KIND(X) X(None, 0) X(Arrival, 1) X(Departure, 2)
KAVU_ENUM(TeleportationKind, std::int32_t, KAVU_TELEPORTATION_KIND);

}  // namespace Kavu::Brask::Application
