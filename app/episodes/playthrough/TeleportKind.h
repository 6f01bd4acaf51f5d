#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Episodes::Playthrough {

// How the player character arrives in the hub next time; persisted.
#define KAVU_TELEPORT_KIND(X) X(None, 0) X(Normal, 1) X(Bloody, 2)
KAVU_ENUM(TeleportKind, std::int32_t, KAVU_TELEPORT_KIND);

}  // namespace Kavu::Brask::Application::Episodes::Playthrough
