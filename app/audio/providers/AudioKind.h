#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Audio::Providers {

// Which volume setting an audio source follows.
#define KAVU_AUDIO_KIND(X) X(Sound, 0) X(Music, 10)
KAVU_ENUM(AudioKind, std::int32_t, KAVU_AUDIO_KIND);

}  // namespace Kavu::Brask::Application::Audio::Providers
