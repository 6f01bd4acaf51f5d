/*
 * Gives the AudioController template a concrete, named type keyed by GiantSoundKind, adding no
 * behaviour of its own.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "gameplay/scene/audio/GiantSoundKind.h"

namespace Kavu::Brask::Gameplay::Audio {

class GiantSoundController : public Application::Audio::Controllers::AudioController<GiantSoundKind> {};

}  // namespace Kavu::Brask::Gameplay::Audio
