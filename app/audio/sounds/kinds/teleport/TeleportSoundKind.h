/*
 * Defines the keys of the teleport sounds as a 32-bit enum, with None as the zero value.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Audio::Sounds::Kinds::Teleport {

#define KAVU_TELEPORT_SOUND_KIND(X) X(None, 0) X(Teleport, 10)
KAVU_ENUM(TeleportSoundKind, std::int32_t, KAVU_TELEPORT_SOUND_KIND);

}  // namespace Kavu::Brask::Application::Audio::Sounds::Kinds::Teleport
