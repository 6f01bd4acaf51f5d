#pragma once

#include <memory>

#include "app/audio/providers/IAudioSettingsProvider.h"

namespace Kavu::Brask::Application::Audio::Providers {

// The one slot through which audio sources, scene components made by the engine, reach the volume settings. The
// launcher fills it before the first game scene loads; it empties with the engine.
class AudioSettings {
public:
    // Throws KavuException "AudioSettingsProvider is not set" while the slot is empty.
    static std::shared_ptr<IAudioSettingsProvider> Instance();
    static void SetInstance(std::shared_ptr<IAudioSettingsProvider> provider);
    static void SetAudioSettingsProvider(std::shared_ptr<IAudioSettingsProvider> provider);
};

}  // namespace Kavu::Brask::Application::Audio::Providers
