/*
 * Plays a person's clips on the audio source found at wake, and drops them while disabled. The
 * play methods go through Playing, which marks the component busy while the source works.
 * StopAndPlayAfterCurrentPlay reads that mark: a call made in the meantime is stored, and Playing
 * starts it once the current play has returned.
 */
#include "persons/AnimationSoundController.h"

#include <exception>
#include <utility>

#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

void AnimationSoundController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
    if (!_audioSource) {
        throw Core::Utils::Logs::KavuException("Audio source not found").SetData("Origin", SceneObject().Name());
    }
}

// After this, any use of the source throws MissingReferenceError from AudioSource.
void AnimationSoundController::OnDestroy() {
    _audioSource.reset();
}

Application::Audio::KavuAudioSourceController& AnimationSoundController::AudioSource() const {
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The audio source of " + SceneObject().Name() + " is gone");
    }
    return *_audioSource;
}

void AnimationSoundController::Stop() {
    AudioSource().Stop();
}

template <class F>
void AnimationSoundController::Playing(F&& play) {
    // A play that fails takes the one that waited for it along: nothing is left to start after a later play.
    struct Busy {
        AnimationSoundController& owner;
        // Compared with the count at the end, so an exception already under way when the play
        // began is not taken for a failure of this play.
        int exceptions = std::uncaught_exceptions();
        ~Busy() {
            owner._playing = false;
            if (std::uncaught_exceptions() > exceptions) {
                owner._deferredPlay.reset();
            }
        }
    };
    {
        _playing = true;
        Busy busy{*this};
        play(AudioSource());
    }
    // The slot is emptied first because StopAndPlay enters Playing again, which would otherwise
    // find the same play waiting.
    if (auto deferred = std::exchange(_deferredPlay, std::nullopt)) {
        StopAndPlay(std::move(deferred->clip), deferred->loop);
    }
}

void AnimationSoundController::ContinueOrStopAndPlay(Clip clip, bool loop) {
    if (_enabled) {
        Playing([&](auto& source) { source.ContinueOrStopAndPlay(std::move(clip), loop); });
    }
}

void AnimationSoundController::StopAndPlay(Clip clip, bool loop) {
    if (_enabled) {
        Playing([&](auto& source) { source.StopAndPlay(std::move(clip), loop); });
    }
}

Platform::Async::Task<> AnimationSoundController::StopAndPlayAsync(Clip clip, bool loop) {
    if (!_enabled) {
        return Platform::Async::CompletedTask();
    }
    // A placeholder that the callback replaces with the task of the clip it starts.
    Platform::Async::Task<> ended = Platform::Async::CompletedTask();
    Playing([&](auto& source) {
        source.Stop();
        ended = source.PlayAsync(std::move(clip), loop);
    });
    return ended;
}

void AnimationSoundController::StopAndPlayAfterCurrentPlay(Clip clip, bool loop) {
    if (_playing) {
        if (_enabled) {
            // One slot only: if A and then B are asked for during a play, B replaces A.
            _deferredPlay = DeferredPlay{std::move(clip), loop};
        }
        return;
    }
    StopAndPlay(std::move(clip), loop);
}

// Stop ignores the flag and throws when the source is gone, in which case the component stays
// enabled.
void AnimationSoundController::StopAndDisable() {
    Stop();
    _enabled = false;
}

void AnimationSoundController::Enable() {
    _enabled = true;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons
