#pragma once

#include <cstdint>

#include "app/progresses/audio/IAudioSettingsProgress.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::Audio::Providers {

// The two volume settings, 0 to 100; every set raises its event, also when the value did not change.
struct IAudioSettingsProvider : public virtual Progresses::Audio::IAudioSettingsProgress {
    using Bases = Platform::DI::List<Progresses::Audio::IAudioSettingsProgress>;

    virtual void SetMusicVolume(std::int32_t volume) = 0;
    virtual void SetSoundVolume(std::int32_t volume) = 0;
    virtual Platform::Engine::EventView<> MusicVolumeChanged() = 0;
    virtual Platform::Engine::EventView<> SoundVolumeChanged() = 0;
};

}  // namespace Kavu::Brask::Application::Audio::Providers
