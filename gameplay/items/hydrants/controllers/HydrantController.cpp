/*
 * Runs the hydrant's water as sound and particles together, and turns the break's transform to one
 * side. The audio source is looked up on wake and dropped on destroy, so the water calls belong
 * between the two.
 */
#include "gameplay/items/hydrants/controllers/HydrantController.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Controllers {

void HydrantController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
}

void HydrantController::OnDestroy() {
    _audioSource.reset();
    _waterParticleSystem.reset();
    _breakAnimationTransform.reset();
}

Application::Audio::KavuAudioSourceController& HydrantController::AudioSource() const {
    // A missing component passes unnoticed on wake and throws here, at the first water call. After
    // OnDestroy the same check throws before the emptied particle pointer is reached.
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The hydrant " + SceneObject().Name() +
                                                      " has no audio source controller");
    }
    return *_audioSource;
}

void HydrantController::TurnOnWater() {
    // The sound goes first: when it throws because it is already playing, the particles are left
    // as they are.
    AudioSource().Play(_waterSound, true);
    _waterParticleSystem->Play();
}

void HydrantController::TurnOffWater() {
    AudioSource().Stop();
    _waterParticleSystem->Stop();
}

void HydrantController::SetBackwardDirection(bool backwardDirection) {
    const float yaw = backwardDirection ? -BreakYawDegrees : BreakYawDegrees;
    // Sets the rotation outright, so repeating a direction adds no further turn.
    _breakAnimationTransform->SetRotation(Platform::Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Controllers
