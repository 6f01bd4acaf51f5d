/*
 * Makes volume settings providers from starting volumes that the caller supplies. Each Create call
 * returns a new provider with its own values and events, so code that must follow the same
 * settings has to share one result and not call Create again.
 */
#pragma once

#include <memory>

#include "app/audio/providers/AudioSettingsProvider.h"
#include "app/audio/providers/factories/IAudioSettingsProviderFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Audio::Providers::Factories {

class AudioSettingsProviderFactory : public virtual IAudioSettingsProviderFactory,
                                     public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAudioSettingsProviderFactory>;

    std::shared_ptr<IAudioSettingsProvider> Create(
        const Progresses::Audio::IAudioSettingsProgress& audioSettings) override {
        return std::make_shared<AudioSettingsProvider>(audioSettings);
    }
};

}  // namespace Kavu::Brask::Application::Audio::Providers::Factories
