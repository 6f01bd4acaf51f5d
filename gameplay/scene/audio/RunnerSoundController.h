/*
 * Names the AudioController specialisation for RunnerSoundKind and leaves every operation to that
 * base.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"

namespace Kavu::Brask::Gameplay::Audio {

class RunnerSoundController : public Application::Audio::Controllers::AudioController<RunnerSoundKind> {};

}  // namespace Kavu::Brask::Gameplay::Audio
