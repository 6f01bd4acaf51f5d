/*
 * Runs an electrified surface with one audio source and two particle systems. SetEnabled starts or
 * stops the looping sound and the surface particles together, while ShowEffect uses the same
 * source for a single discharge. OnWake must have found the source before either is called.
 */
#include "gameplay/items/traps/electric/effects/controllers/surface/ElectricSurfaceEffectController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Surface {

void ElectricSurfaceEffectController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
    if (!_audioSource) {
        throw Core::Utils::Logs::KavuException("Audio source controller not found")
            .SetData("Origin", SceneObject().Name());
    }
}

void ElectricSurfaceEffectController::OnDestroy() {
    _audioSource.reset();
}

// One place for the check, so that a use before OnWake or after OnDestroy throws instead of
// dereferencing null.
Application::Audio::KavuAudioSourceController& ElectricSurfaceEffectController::AudioSource() const {
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The audio source of " + SceneObject().Name() + " is gone");
    }
    return *_audioSource;
}

void ElectricSurfaceEffectController::ShowEffect() {
    auto& audioSource = AudioSource();
    // Play throws on a source that still plays, as it does during the surface loop, so Stop has to
    // come first.
    audioSource.Stop();
    audioSource.Play(_effectSound, false);
    _effectParticleSystem->Play();
}

bool ElectricSurfaceEffectController::Enabled() const {
    // No flag is kept: the particle system itself is the record of the state.
    return _surfaceParticleSystem->IsPlaying();
}

void ElectricSurfaceEffectController::SetEnabled(bool value) {
    auto& audioSource = AudioSource();
    if (value) {
        // The sound goes first, so if Play throws, the surface particles are left untouched.
        audioSource.Play(_surfaceSound, true);
        _surfaceParticleSystem->Play();
    } else {
        audioSource.Stop();
        _surfaceParticleSystem->Stop();
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Surface
