#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "persons/health/hits/HitImpactEffectController.h"
#include "persons/health/hits/IPersonHitEffectController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

class PersonHitEffectController : public Core::DI::Components::KavuComponent,
                                  public virtual IPersonHitEffectController {
public:
    using Interfaces = Platform::DI::List<IPersonHitEffectController>;

    // Set by content.
    std::shared_ptr<HitImpactEffectController> _head;
    std::shared_ptr<HitImpactEffectController> _legs;
    std::shared_ptr<HitImpactEffectController> _body;

    // "Hit place is not supported." for any value but the three places.
    void Show(HitPlace hitPlace, bool bloody) override;

    void OnDestroy() override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
