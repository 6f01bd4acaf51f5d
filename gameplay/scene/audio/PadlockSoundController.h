/*
 * Ties AudioController to PadlockSoundKind under one name; all behaviour is inherited from the
 * template base.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "gameplay/scene/audio/PadlockSoundKind.h"

namespace Kavu::Brask::Gameplay::Audio {

class PadlockSoundController : public Application::Audio::Controllers::AudioController<PadlockSoundKind> {};

}  // namespace Kavu::Brask::Gameplay::Audio
