/*
 * Holds the current volume settings provider in one process-wide slot. SetInstance fills or
 * replaces it and Instance throws while it is empty. A caller that keeps the returned pointer
 * stays with that provider after a replacement.
 */
#include "app/audio/providers/AudioSettings.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "platform/engine/StaticSlot.h"

namespace Kavu::Brask::Application::Audio::Providers {

namespace {

// A function-local static is built on first use, so callers do not depend on static initialization
// order.
Platform::Engine::StaticSlot<std::shared_ptr<IAudioSettingsProvider>>& Slot() {
    static Platform::Engine::StaticSlot<std::shared_ptr<IAudioSettingsProvider>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<IAudioSettingsProvider> AudioSettings::Instance() {
    const auto& provider = Slot().Value();
    if (!provider) {
        throw Core::Utils::Logs::KavuException("AudioSettingsProvider is not set");
    }
    return provider;
}

void AudioSettings::SetInstance(std::shared_ptr<IAudioSettingsProvider> provider) {
    Slot().Set(std::move(provider));
}

void AudioSettings::SetAudioSettingsProvider(std::shared_ptr<IAudioSettingsProvider> provider) {
    SetInstance(std::move(provider));
}

}  // namespace Kavu::Brask::Application::Audio::Providers
