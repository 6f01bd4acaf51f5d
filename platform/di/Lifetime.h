#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Platform::DI {

// Transient: a new object for every resolution, never tracked. Singleton: one object per registration, built in
// the registering container and shared with its descendants. Scoped: one object per resolving container.
#define KAVU_LIFETIME(X) X(Transient, 0) X(Singleton, 1) X(Scoped, 2)
KAVU_ENUM(Lifetime, std::int32_t, KAVU_LIFETIME);

}  // namespace Kavu::Platform::DI
