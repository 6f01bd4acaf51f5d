#pragma once

#include <memory>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "persons/player/effects/IPlayerEffectController.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/engine/ParticleSystem.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Effects {

// Takes the particle effect and the audio source of its own object at its wake.
class PlayerEffectController : public Core::DI::Components::KavuComponent, public virtual IPlayerEffectController {
public:
    using Interfaces = Platform::DI::List<IPlayerEffectController>;

    // Set by content. The tap sounds are kept for content, but the effect plays without sound: drawing one of
    // them here played nothing and failed on an empty list at every fast run.
    std::vector<std::shared_ptr<const Platform::Audio::AudioClip>> _userInputSounds;

    // The effect and its child effects.
    void PlayEffect() override;

    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Engine::ParticleSystem> _userInputEffect;
    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Effects
