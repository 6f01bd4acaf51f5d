/*
 * Opens a check point's doors by switching on an animator that OnWake found and left disabled.
 * OnWake has to succeed before OpenAsync, which relies on both the animator and the audio source.
 */
#include "gameplay/items/check_points/doors/controllers/DoorsController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/async/Waits.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Doors::Controllers {

using Core::Utils::Logs::KavuException;

void DoorsController::OnWake() {
    _animator = SceneObject().FindComponent<Platform::Animation::Animator>();
    if (!_animator) {
        throw KavuException("Animator not found").SetData("Origin", SceneObject().Name());
    }
    _animator->SetEnabled(false);
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
    if (!_audioSource) {
        throw KavuException("Audio source controller not found").SetData("Origin", SceneObject().Name());
    }
}

void DoorsController::OnDestroy() {
    // Cancels a wait still running in OpenAsync before the components are let go.
    _destroyed.Cancel();
    _animator.reset();
    _audioSource.reset();
}

Platform::Async::Task<> DoorsController::OpenAsync(bool fast) {
    _animator->SetEnabled(true);
    _animator->SetFloat(SpeedMultiplierParameter, fast ? FastSpeed : SlowSpeed);
    _audioSource->Play(fast ? _fastOpenSound : _slowOpenSound, false);
    // Fixed at 4000 ms whatever the speed, and not tied to the end of the animation or the sound.
    co_await Platform::Async::Delay(OpenMs, _destroyed.Token());
}

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Doors::Controllers
