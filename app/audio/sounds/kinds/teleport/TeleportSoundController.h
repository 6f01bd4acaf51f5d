/*
 * Plays teleport sounds by TeleportSoundKind; finding and playing the clip is left to the
 * AudioController template.
 */
#pragma once

#include "app/audio/controllers/AudioController.h"
#include "app/audio/sounds/kinds/teleport/TeleportSoundKind.h"

namespace Kavu::Brask::Application::Audio::Sounds::Kinds::Teleport {

class TeleportSoundController : public Controllers::AudioController<TeleportSoundKind> {};

}  // namespace Kavu::Brask::Application::Audio::Sounds::Kinds::Teleport
