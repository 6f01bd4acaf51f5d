/*
 * Names the shared audio controller for fighting sounds and inherits its whole behaviour from the
 * template.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "gameplay/scene/audio/FightingSoundKind.h"

namespace Kavu::Brask::Gameplay::Audio {

class FightingSoundController : public Application::Audio::Controllers::AudioController<FightingSoundKind> {};

}  // namespace Kavu::Brask::Gameplay::Audio
