/*
 * A mutable record of the two volumes, which can be built from numbers or from anything that
 * offers the read interface, a whole game progress included.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/progresses/audio/IAudioSettingsProgress.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses::Audio {

class AudioSettingsProgress : public virtual IAudioSettingsProgress, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAudioSettingsProgress>;

    // Leaves both volumes at 0, unlike Empty, which starts them at 100.
    AudioSettingsProgress() = default;
    explicit AudioSettingsProgress(const IAudioSettingsProgress& progress)
        : _musicVolume(progress.MusicVolume()), _soundVolume(progress.SoundVolume()) {}
    AudioSettingsProgress(std::int32_t musicVolume, std::int32_t soundVolume)
        : _musicVolume(musicVolume), _soundVolume(soundVolume) {}

    // A new record on every call.
    static std::shared_ptr<AudioSettingsProgress> Empty() { return std::make_shared<AudioSettingsProgress>(100, 100); }

    std::int32_t MusicVolume() const override { return _musicVolume; }
    // Stores the value unchecked; the 0 to 100 range is tested elsewhere, by FindOutOfLimits over
    // a whole record.
    void SetMusicVolume(std::int32_t value) { _musicVolume = value; }
    std::int32_t SoundVolume() const override { return _soundVolume; }
    void SetSoundVolume(std::int32_t value) { _soundVolume = value; }

private:
    std::int32_t _musicVolume = 0;
    std::int32_t _soundVolume = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Audio
