/*
 * Fixes the shared AudioController template to HoboSoundKind, so that GameplayAudioInstaller has a
 * concrete type to register.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "gameplay/scene/audio/HoboSoundKind.h"

namespace Kavu::Brask::Gameplay::Audio {

class HoboSoundController : public Application::Audio::Controllers::AudioController<HoboSoundKind> {};

}  // namespace Kavu::Brask::Gameplay::Audio
