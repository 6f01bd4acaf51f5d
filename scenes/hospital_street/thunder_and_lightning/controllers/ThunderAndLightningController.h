#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "platform/di/List.h"
#include "platform/engine/LightningEffect.h"
#include "scenes/hospital_street/thunder_and_lightning/controllers/IThunderAndLightningController.h"

namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Controllers {

// Strikes through the lightning effect of its own object, taken at its wake.
class ThunderAndLightningController : public Core::DI::Components::KavuComponent,
                                      public virtual IThunderAndLightningController {
public:
    using Interfaces = Platform::DI::List<IThunderAndLightningController>;

    void OnWake() override;
    void OnDestroy() override;

    // Throws MissingReferenceError when its object has no lightning effect.
    void StartThunder() override;

private:
    std::shared_ptr<Platform::Engine::LightningEffect> _lightningEffect;
};

}  // namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Controllers
