#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

// The four hobo characters; each maps to the enemy kind of its value plus 2.
#define KAVU_HOBO_KIND(X) X(Mara, 0) X(Biface, 1) X(Headgut, 2) X(Predator, 3)
KAVU_ENUM(HoboKind, std::int32_t, KAVU_HOBO_KIND);

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
