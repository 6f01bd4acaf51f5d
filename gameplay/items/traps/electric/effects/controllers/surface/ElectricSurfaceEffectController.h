#pragma once

#include <memory>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/IElectricSurfaceEffectController.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/engine/ParticleSystem.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Surface {

class ElectricSurfaceEffectController : public Core::DI::Components::KavuComponent,
                                        public virtual IElectricSurfaceEffectController {
public:
    using Interfaces = Platform::DI::List<IElectricSurfaceEffectController>;

    // Set by content.
    std::shared_ptr<const Platform::Audio::AudioClip> _surfaceSound;
    std::shared_ptr<const Platform::Audio::AudioClip> _effectSound;
    std::shared_ptr<Platform::Engine::ParticleSystem> _surfaceParticleSystem;
    std::shared_ptr<Platform::Engine::ParticleSystem> _effectParticleSystem;

    // Silences the surface's loop for the discharge; the surface particles stay as they are.
    void ShowEffect() override;
    // Whether the surface particles play; the engine's switch of the component is another thing.
    bool Enabled() const override;
    // True starts the looping sound at the call, so it throws "Audio source is already playing" on a live surface.
    void SetEnabled(bool value) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Application::Audio::KavuAudioSourceController& AudioSource() const;

    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Surface
