/*
 * Defines the music keys as a 32-bit enum from one macro list that keeps names and numbers
 * together; None is the zero value.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Audio::Music {

#define KAVU_MUSIC_KIND(X)                                                                                  \
    X(None, 0) X(SafeSpace, 20) X(Cutscene, 30) X(GameOver, 40) X(EasyEpisode, 50) X(HardEpisode, 60)      \
    X(ScorpionEpisode, 70) X(GiantEpisode, 80)
KAVU_ENUM(MusicKind, std::int32_t, KAVU_MUSIC_KIND);

}  // namespace Kavu::Brask::Application::Audio::Music
