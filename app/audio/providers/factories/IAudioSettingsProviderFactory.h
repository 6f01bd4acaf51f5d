/*
 * Creates a volume settings provider that starts with the music and sound volumes of the given
 * progress object.
 */
#pragma once

#include <memory>

#include "app/audio/providers/IAudioSettingsProvider.h"
#include "app/progresses/audio/IAudioSettingsProgress.h"

namespace Kavu::Brask::Application::Audio::Providers::Factories {

struct IAudioSettingsProviderFactory {
    virtual ~IAudioSettingsProviderFactory() = default;

    // The progress is taken by reference, so it cannot be null.
    virtual std::shared_ptr<IAudioSettingsProvider> Create(
        const Progresses::Audio::IAudioSettingsProgress& audioSettings) = 0;
};

}  // namespace Kavu::Brask::Application::Audio::Providers::Factories
