#pragma once

#include <memory>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Sounds {

// The sounds of the break animation, called by the animation's events "Drop" and "Break"; each cuts the sound
// before it.
class HydrantAnimationSoundController : public Core::DI::Components::KavuComponent {
public:
    std::shared_ptr<const Platform::Audio::AudioClip> _breakSound;
    std::shared_ptr<const Platform::Audio::AudioClip> _dropSound;

    void Drop();
    void Break();

    const Platform::Engine::AnimationEventTable& AnimationEvents() const override;
    void OnWake() override;
    void OnDestroy() override;

private:
    void StopAndPlayOnce(const std::shared_ptr<const Platform::Audio::AudioClip>& clip);

    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Sounds
