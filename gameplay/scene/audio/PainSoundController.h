/*
 * Makes AudioController for PainSoundKind a type of its own, which GameplayAudioInstaller
 * registers by name.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "gameplay/scene/audio/PainSoundKind.h"

namespace Kavu::Brask::Gameplay::Audio {

class PainSoundController : public Application::Audio::Controllers::AudioController<PainSoundKind> {};

}  // namespace Kavu::Brask::Gameplay::Audio
