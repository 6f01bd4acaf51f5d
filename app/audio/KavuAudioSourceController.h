#pragma once

#include <memory>
#include <vector>

#include "app/audio/providers/AudioKind.h"
#include "app/audio/providers/IAudioSettingsProvider.h"
#include "core/di/KavuComponent.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::Audio {

// Wraps the audio source of its object and keeps its volume at the player's music or sound setting / 100. One clip
// at a time: Play refuses a second one while the first plays.
class KavuAudioSourceController : public Core::DI::Components::KavuComponent {
public:
    Providers::AudioKind _audioKind = Providers::AudioKind::Sound;

    using Clip = std::shared_ptr<const Platform::Audio::AudioClip>;

    // Throws KavuException "Audio source is already playing" (data "currentAudioClip", "newAudioClip") while the
    // source plays.
    void Play(Clip clip, bool loop);
    // Play, then a task that completes once the source plays another clip or has stopped (a one-shot clip stops
    // by itself at its end); cancelled when this component is destroyed.
    Platform::Async::Task<> PlayAsync(Clip clip, bool loop);
    // Nothing when `clip` is playing already; otherwise Stop and Play.
    void ContinueOrStopAndPlay(Clip clip, bool loop);
    // Stops whatever plays and plays `clip` from its start: for sounds that answer a repeated event (a click, a
    // found key, a score change), where the newer event must not be lost to the older sound.
    void StopAndPlay(Clip clip, bool loop);
    // The clip stays set.
    void Stop();

    void OnWake() override;
    void OnDestroy() override;

private:
    struct PendingPlay {
        Clip clip;
        Platform::Async::CompletionSource<> source;
    };

    float GetVolume() const;
    void OnVolumeChanged();
    void OnPlaybackChanged();
    Platform::Audio::AudioSource& Source() const;

    std::shared_ptr<Platform::Audio::AudioSource> _audioSource;
    // The settings this source subscribed to, so that it unsubscribes from the same object even after a restart
    // installed another one.
    std::shared_ptr<Providers::IAudioSettingsProvider> _audioSettings;
    Platform::Engine::SubscriptionId _volumeSubscription = 0;
    Platform::Engine::SubscriptionId _playbackSubscription = 0;
    std::vector<PendingPlay> _pendingPlays;
};

}  // namespace Kavu::Brask::Application::Audio
