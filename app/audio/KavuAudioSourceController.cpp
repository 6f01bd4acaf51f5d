/*
 * Drives one engine audio source: plays and stops clips on it, follows a volume setting and turns
 * playback changes into completed tasks. OnWake must run first, as it finds the source and makes
 * both subscriptions. PlayAsync puts an entry in _pendingPlays, which OnPlaybackChanged later
 * removes and completes, or OnDestroy cancels. After OnDestroy the source is gone and the playing
 * methods throw through Source().
 */
#include "app/audio/KavuAudioSourceController.h"

#include <string>
#include <utility>

#include "app/audio/providers/AudioSettings.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/logs/KavuLogger.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::Audio {

namespace {

using Core::Utils::Logs::KavuException;
using Core::Utils::Logs::KavuLogger;

constexpr std::string_view AudioClipCategory = "Audio clip";

std::string ClipName(const KavuAudioSourceController::Clip& clip) {
    return clip ? clip->name : std::string();
}

}  // namespace

void KavuAudioSourceController::OnWake() {
    _audioSource = SceneObject().FindComponent<Platform::Audio::AudioSource>();
    if (!_audioSource) {
        throw KavuException("Audio source not found").SetData("Origin", SceneObject().Name());
    }
    _audioSettings = Providers::AudioSettings::Instance();
    // The volume events report only later sets, so the starting volume is applied by hand.
    Source().SetVolume(GetVolume());
    const auto handler = Platform::Engine::BindWeak(this, &KavuAudioSourceController::OnVolumeChanged);
    // OnDestroy picks the event by _audioKind again, so the kind must not change after this point,
    // or the id would go to the wrong event.
    _volumeSubscription = _audioKind == Providers::AudioKind::Music
                              ? _audioSettings->MusicVolumeChanged().Subscribe(handler)
                              : _audioSettings->SoundVolumeChanged().Subscribe(handler);
    _playbackSubscription = Source().PlaybackChanged().Subscribe(
        Platform::Engine::BindWeak(this, &KavuAudioSourceController::OnPlaybackChanged));
}

void KavuAudioSourceController::OnDestroy() {
    // Null when OnWake threw before it fetched the settings; there is no volume subscription to
    // undo then.
    if (_audioSettings) {
        if (_audioKind == Providers::AudioKind::Music) {
            _audioSettings->MusicVolumeChanged().Unsubscribe(_volumeSubscription);
        } else {
            _audioSettings->SoundVolumeChanged().Unsubscribe(_volumeSubscription);
        }
    }
    _audioSettings.reset();
    _audioSource.reset();
    // The list is emptied before the first task is cancelled, so an awaiter that runs at once
    // cannot disturb the loop.
    auto pending = std::exchange(_pendingPlays, {});
    for (auto& play : pending) {
        play.source.TrySetCanceled();
    }
}

float KavuAudioSourceController::GetVolume() const {
    switch (_audioKind) {
        case Providers::AudioKind::Music:
            // Turns a setting of 0 to 100 into 0.0 to 1.0: 25 gives 0.25.
            return static_cast<float>(_audioSettings->MusicVolume()) / 100.0f;
        case Providers::AudioKind::Sound:
            return static_cast<float>(_audioSettings->SoundVolume()) / 100.0f;
    }
    // Reached only when _audioKind holds a number that is neither Music nor Sound.
    throw Platform::Engine::OutOfRangeError("Specified argument was out of the range of valid values.");
}

void KavuAudioSourceController::OnVolumeChanged() {
    Source().SetVolume(GetVolume());
}

Platform::Audio::AudioSource& KavuAudioSourceController::Source() const {
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The audio source of " + SceneObject().Name() + " is gone");
    }
    return *_audioSource;
}

void KavuAudioSourceController::Play(Clip clip, bool loop) {
    auto& source = Source();
    if (source.IsPlaying()) {
        throw KavuException("Audio source is already playing")
            .SetData("currentAudioClip", source.Clip())
            .SetData("newAudioClip", clip);
    }
    source.SetClip(clip);
    source.SetLoop(loop);
    KavuLogger::Log(AudioClipCategory, "Play | " + ClipName(clip));
    source.Play();
}

Platform::Async::Task<> KavuAudioSourceController::PlayAsync(Clip clip, bool loop) {
    Play(clip, loop);
    auto& source = Source();
    Platform::Async::CompletionSource<> done;
    // If the source is already silent or on another clip, no later playback change is sure to end
    // this entry, so the task is returned complete instead of being queued.
    if (source.Clip() != clip || !source.IsPlaying()) {
        done.TrySetResult();
        return done.GetTask();
    }
    _pendingPlays.push_back(PendingPlay{std::move(clip), done});
    return done.GetTask();
}

void KavuAudioSourceController::ContinueOrStopAndPlay(Clip clip, bool loop) {
    // Compares the clip objects, not their names. When the clip plays on, `loop` is ignored and
    // the source keeps its current loop setting.
    if (Source().IsPlaying() && Source().Clip() == clip) {
        return;
    }
    Stop();
    Play(std::move(clip), loop);
}

void KavuAudioSourceController::StopAndPlay(Clip clip, bool loop) {
    // Stops even when the same clip is playing, which restarts it; without the stop, Play would
    // throw.
    if (Source().IsPlaying()) {
        Stop();
    }
    Play(std::move(clip), loop);
}

// Does not touch _pendingPlays: waiting tasks end when the source reports the change to
// OnPlaybackChanged.
void KavuAudioSourceController::Stop() {
    auto& source = Source();
    KavuLogger::Log(AudioClipCategory, "Stop | " + ClipName(source.Clip()));
    source.Stop();
}

void KavuAudioSourceController::OnPlaybackChanged() {
    // The source is null once OnDestroy has run, so a late event does nothing.
    if (_pendingPlays.empty() || !_audioSource) {
        return;
    }
    const auto clip = _audioSource->Clip();
    const bool playing = _audioSource->IsPlaying();
    std::vector<PendingPlay> ended;
    std::erase_if(_pendingPlays, [&](const PendingPlay& play) {
        // An entry stays only while its own clip plays. With A pending, both a stopped source and
        // a source now playing B end A's entry.
        if (playing && play.clip == clip) {
            return false;
        }
        ended.push_back(play);
        return true;
    });
    // Completed after the list is settled: an awaiter may play again on this source at once.
    for (auto& play : ended) {
        play.source.TrySetResult();
    }
}

}  // namespace Kavu::Brask::Application::Audio
