/*
 * Plays music by MusicKind; all its behaviour comes from the AudioController template.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "app/audio/music/MusicKind.h"

namespace Kavu::Brask::Application::Audio::Music {

class MusicController : public Controllers::AudioController<MusicKind> {};

}  // namespace Kavu::Brask::Application::Audio::Music
