/*
 * Plays a hydrant's drop and break sounds when the animation's events call for them, through the
 * one audio source controller found on its own scene object.
 */
#include "gameplay/items/hydrants/sounds/HydrantAnimationSoundController.h"

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Sounds {

const Platform::Engine::AnimationEventTable& HydrantAnimationSoundController::AnimationEvents() const {
    // Built on the first call and shared by all instances, as it holds member pointers and no
    // object. The names must match those of the animation's events.
    static const Platform::Engine::AnimationEventTable table{
        Platform::Engine::AnimationEvent::Of("Drop", &HydrantAnimationSoundController::Drop),
        Platform::Engine::AnimationEvent::Of("Break", &HydrantAnimationSoundController::Break)};
    return table;
}

void HydrantAnimationSoundController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
}

void HydrantAnimationSoundController::OnDestroy() {
    _audioSource.reset();
}

void HydrantAnimationSoundController::Drop() {
    StopAndPlayOnce(_dropSound);
}

void HydrantAnimationSoundController::Break() {
    StopAndPlayOnce(_breakSound);
}

void HydrantAnimationSoundController::StopAndPlayOnce(const std::shared_ptr<const Platform::Audio::AudioClip>& clip) {
    // The source is there only between OnWake and OnDestroy, and only if the scene object has one;
    // otherwise a sound event throws.
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The hydrant " + SceneObject().Name() +
                                                      " has no audio source controller");
    }
    _audioSource->Stop();
    _audioSource->Play(clip, false);
}

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Sounds
