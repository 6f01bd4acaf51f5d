/*
 * Finds a particle effect through the component's own object and plays it on request; PlayEffect
 * relies on the pointer that OnWake stores.
 */
#include "persons/player/effects/PlayerEffectController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Effects {

void PlayerEffectController::OnWake() {
    _userInputEffect = SceneObject().FindComponent<Platform::Engine::ParticleSystem>();
    // The effect is required: failing at wake names the object that lacks it, before any caller
    // asks for the effect.
    if (!_userInputEffect) {
        throw Core::Utils::Logs::KavuException("Particle system not found").SetData("Origin", SceneObject().Name());
    }
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
}

void PlayerEffectController::PlayEffect() {
    _userInputEffect->Play(true);
}

void PlayerEffectController::OnDestroy() {
    _userInputEffect.reset();
    _audioSource.reset();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Effects
