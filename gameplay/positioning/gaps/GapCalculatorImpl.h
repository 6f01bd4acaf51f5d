#pragma once

#include <memory>

#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/IGapCalculator.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Gaps {

// Reads the owner's distance and direction afresh on every call, so a turn flips the sign of the next gap.
class GapCalculatorImpl : public virtual IGapCalculatorImpl, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IVelocityProvider>, std::shared_ptr<IDistanceProvider>>;
    using Interfaces = Platform::DI::List<IGapCalculatorImpl, IGapCalculator>;

    GapCalculatorImpl(std::shared_ptr<IVelocityProvider> velocityProvider,
                      std::shared_ptr<IDistanceProvider> distanceProvider);

    float GetGapTo(const IHasDistance& target) const override;
    float GetAbsGapTo(const IHasDistance& target) const override;
    bool IsGapGreater(float maxGap, float targetDistance) const override;

private:
    std::shared_ptr<IVelocityProvider> _velocityProvider;
    std::shared_ptr<IDistanceProvider> _distanceProvider;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
