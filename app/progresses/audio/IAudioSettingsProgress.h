/*
 * Read access to the two volume settings, implemented by the settings record and by the whole
 * progress record.
 */
#pragma once

#include <cstdint>

namespace Kavu::Brask::Application::Progresses::Audio {

struct IAudioSettingsProgress {
    virtual ~IAudioSettingsProgress() = default;

    // 0 to 100.
    virtual std::int32_t MusicVolume() const = 0;
    virtual std::int32_t SoundVolume() const = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Audio
