/*
 * Specialises AudioController for ScorpionSoundKind with an empty body, so changes to the base
 * apply here directly.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "gameplay/scene/audio/ScorpionSoundKind.h"

namespace Kavu::Brask::Gameplay::Audio {

class ScorpionSoundController : public Application::Audio::Controllers::AudioController<ScorpionSoundKind> {};

}  // namespace Kavu::Brask::Gameplay::Audio
