#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "platform/engine/ParticleSystem.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// The impact effect at one body place, plain or bloody.
class HitImpactEffectController : public Core::DI::Components::KavuComponent {
public:
    // Set by content.
    std::shared_ptr<Platform::Engine::ParticleSystem> _hit;
    std::shared_ptr<Platform::Engine::ParticleSystem> _bloodyHit;

    void Show(bool bloody);

    void OnDestroy() override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
