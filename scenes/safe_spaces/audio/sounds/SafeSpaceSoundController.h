/*
 * Binds the shared `AudioController` template to the hub character's sound kinds, giving the
 * installer a concrete type to register.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "scenes/safe_spaces/audio/sounds/SafeSpaceSoundKind.h"

namespace Kavu::Brask::SafeSpaces::Audio::Sounds {

class SafeSpaceSoundController : public Application::Audio::Controllers::AudioController<SafeSpaceSoundKind> {};

}  // namespace Kavu::Brask::SafeSpaces::Audio::Sounds
