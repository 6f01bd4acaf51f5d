/*
 * Keeps the music and sound volumes of the running game and tells listeners when one is set. The
 * starting values come from a progress object; after that the setters are the only way to change
 * them, and each one raises only the event of its own volume.
 */
#pragma once

#include <cstdint>

#include "app/audio/providers/IAudioSettingsProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Audio::Providers {

class AudioSettingsProvider : public virtual IAudioSettingsProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAudioSettingsProvider>;

    // Copies both numbers and keeps no reference, so the progress object may go away afterwards,
    // and later sets are not written back to it.
    explicit AudioSettingsProvider(const Progresses::Audio::IAudioSettingsProgress& audioSettings)
        : _musicVolume(audioSettings.MusicVolume()), _soundVolume(audioSettings.SoundVolume()) {}

    std::int32_t MusicVolume() const override { return _musicVolume; }
    std::int32_t SoundVolume() const override { return _soundVolume; }

    // Stored as given: the settings sliders only offer 0 to 100.
    void SetMusicVolume(std::int32_t volume) override {
        // Stored before the event is raised: the event carries no value, so a listener such as
        // KavuAudioSourceController reads the volume back and must find the new one.
        _musicVolume = volume;
        _musicVolumeChanged.Raise();
    }
    void SetSoundVolume(std::int32_t volume) override {
        _soundVolume = volume;
        _soundVolumeChanged.Raise();
    }

    Platform::Engine::EventView<> MusicVolumeChanged() override {
        return Platform::Engine::EventView(_musicVolumeChanged);
    }
    Platform::Engine::EventView<> SoundVolumeChanged() override {
        return Platform::Engine::EventView(_soundVolumeChanged);
    }

private:
    std::int32_t _musicVolume;
    std::int32_t _soundVolume;
    Platform::Engine::Event<> _musicVolumeChanged;
    Platform::Engine::Event<> _soundVolumeChanged;
};

}  // namespace Kavu::Brask::Application::Audio::Providers
