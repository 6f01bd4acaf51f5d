/*
 * Gives the shared audio controller template a type of its own for atmosphere sounds, adding no
 * behaviour.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"

namespace Kavu::Brask::Gameplay::Audio {

class AtmosphereSoundController : public Application::Audio::Controllers::AudioController<AtmosphereSoundKind> {};

}  // namespace Kavu::Brask::Gameplay::Audio
