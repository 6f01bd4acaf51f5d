/*
 * Plays an electric shock from start to end. OnWake finds the audio source, checks the content and
 * puts out smoke and sparks, so it has to run before ShowAsync. ShowAsync starts the sound and
 * smoke and hands over to ShowSparksAsync, which lights the sparks in turn, stops the sound and
 * raises _finished. OnDestroy cancels the waits and lets go of the audio source.
 */
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"

#include "core/utils/SceneObjectExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Shock {

using Core::Utils::SceneObjectExtensions;
using Core::Utils::Logs::KavuException;

void ElectricShockEffectController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
    // A pointer that is set may still name an object no longer alive, hence both tests.
    if (!_smokeSceneObject || !_smokeSceneObject->IsAlive()) {
        throw KavuException("Smoke game object is not set");
    }
    if (!_sparksSceneObjects) {
        throw KavuException("Sparks game objects are not set");
    }
    if (!_audioSource) {
        throw KavuException("Audio source controller not found").SetData("Origin", SceneObject().Name());
    }
    _smokeSceneObject->SetActive(false);
    for (const auto& spark : *_sparksSceneObjects) {
        SceneObjectExtensions::SetActiveSafe(spark, false);
    }
}

void ElectricShockEffectController::OnDestroy() {
    _destroyed.Cancel();
    _audioSource.reset();
}

Platform::Async::Task<> ElectricShockEffectController::ShowAsync() {
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The audio source of " + SceneObject().Name() + " is gone");
    }
    _audioSource->Play(_shockSound, true);
    SceneObjectExtensions::SetActiveSafe(_smokeSceneObject, true);
    // ShowAsync itself is no coroutine, which is why its errors come out at the call; only the
    // sparks run inside the task.
    return ShowSparksAsync();
}

Platform::Async::Task<> ElectricShockEffectController::ShowSparksAsync() {
    // A copy: the list is walked across waits.
    const auto sparks = *_sparksSceneObjects;
    for (const auto& spark : sparks) {
        SceneObjectExtensions::SetActiveSafe(spark, true);
        // Each spark is put out before the next is lit, so three sparks take about 3 x 190 = 570
        // ms. An empty list skips the loop and the sound stops without a wait.
        co_await Platform::Async::Delay(SparkLifetimeMilliseconds, _destroyed.Token());
        SceneObjectExtensions::SetActiveSafe(spark, false);
    }
    // Gone with its object, the source is silent already.
    if (_audioSource) {
        _audioSource->Stop();
    }
    _finished.Raise();
}

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Shock
