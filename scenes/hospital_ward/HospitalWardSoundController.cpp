/*
 * Keeps one audio source on the looped beep and lets the call for help interrupt it.
 */
#include "scenes/hospital_ward/HospitalWardSoundController.h"

#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::HospitalWard {

void HospitalWardSoundController::OnWake() {
    // Taken at the wake because OnStart already plays on it.
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
}

void HospitalWardSoundController::OnStart() {
    _audioSource->StopAndPlay(beepSound, true);
}

void HospitalWardSoundController::OnDestroy() {
    _audioSource.reset();
}

void HospitalWardSoundController::Stop() {
    _audioSource->Stop();
}

Platform::Async::Task<> HospitalWardSoundController::HelpAsync() {
    _audioSource->Stop();
    // Awaited, so that the beep does not come back over the call.
    co_await _audioSource->PlayAsync(helpSound, false);
    _audioSource->StopAndPlay(beepSound, true);
}

}  // namespace Kavu::Brask::HospitalWard
