/*
 * Picks a clip for a bar's Timing and plays it through the audio source found on the same scene
 * object. OnWake has to run first, since it looks up both the controller that plays and the engine
 * source that tells whether something is still playing.
 */
#include "timing/input/controllers/UserInputSoundController.h"

#include <utility>

#include "core/utils/GlobalRandom.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

namespace Async = Platform::Async;
using Core::Utils::Logs::KavuException;
using Pendulum::Timings::Timing;

void UserInputSoundController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
    _engineSource = SceneObject().FindComponent<Platform::Audio::AudioSource>();
    // Both are required: one plays and stops the clips, the other is asked for its state.
    if (!_audioSource || !_engineSource) {
        throw KavuException("Audio source not found").SetData("Origin", SceneObject().Name());
    }
}

void UserInputSoundController::OnDestroy() {
    _audioSource.reset();
    _engineSource.reset();
}

Async::Task<> UserInputSoundController::PlaySoundAsync(Timing timing, bool hidePendulum) {
    switch (timing) {
        case Timing::Perfect:
            co_await PlayAsync(PerfectSound());
            co_return;
        case Timing::Normal:
            co_await PlayAsync(_normalSound);
            co_return;
        case Timing::Bad:
            if (!hidePendulum) {
                co_await PlayAsync(_badSound);
            }
            co_return;
    }
    // Reached only by a value outside the three cases, as each of them returns. Inside a coroutine
    // the exception faults the task.
    throw KavuException("Invalid timing").SetData("timing", timing);
}

Async::Task<> UserInputSoundController::PlayAsync(Clip clip) {
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The audio source of " + SceneObject().Name() + " is gone");
    }
    // The state is read from the engine source, but the stop goes through the controller, which is
    // also what started the earlier clip.
    if (_engineSource->IsPlaying()) {
        _audioSource->Stop();
    }
    return _audioSource->PlayAsync(std::move(clip), false);
}

UserInputSoundController::Clip UserInputSoundController::PerfectSound() const {
    // An empty list is the scene's fault; it fails here as a pick from nothing would.
    if (_perfectSounds.empty()) {
        throw Platform::Engine::OutOfRangeError(
            "Index was out of range. Must be non-negative and less than the size "
            "of the collection.");
    }
    // The result is used as an index, so for three sounds it has to be 0, 1 or 2.
    const auto index = Core::Utils::GlobalRandom::Next(static_cast<std::int32_t>(_perfectSounds.size()));
    return _perfectSounds[static_cast<std::size_t>(index)];
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
