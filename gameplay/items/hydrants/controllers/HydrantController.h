#pragma once

#include <memory>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "gameplay/items/hydrants/controllers/IHydrantController.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Controllers {

// The hydrant's scene object: the transform that tilts with the break, the water's particles and looping sound.
class HydrantController : public Core::DI::Components::KavuComponent, public virtual IHydrantController {
public:
    using Interfaces = Platform::DI::List<IHydrantController>;

    static constexpr float BreakYawDegrees = 45.0f;

    std::shared_ptr<Platform::Engine::ParticleSystem> _waterParticleSystem;
    std::shared_ptr<Platform::Engine::Transform> _breakAnimationTransform;
    std::shared_ptr<const Platform::Audio::AudioClip> _waterSound;

    // Throws "Audio source is already playing" while the water runs.
    void TurnOnWater() override;
    void TurnOffWater() override;
    // A world yaw of -45 degrees backward, +45 forward, whatever the hydrant's own heading.
    void SetBackwardDirection(bool backwardDirection) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Application::Audio::KavuAudioSourceController& AudioSource() const;

    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Controllers
