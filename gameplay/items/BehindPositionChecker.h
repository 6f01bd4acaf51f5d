/*
 * Answers from two providers, one for the owner's distance and one for its direction. Both are
 * asked again on each check, so the answer follows movement and turns with no state to update
 * here.
 */
#pragma once

#include <memory>

#include "gameplay/items/IBehindPositionChecker.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Handling::Behind {

// Behind is against the owner's direction of movement; an equal distance is never behind.
class BehindPositionChecker : public virtual IBehindPositionCheckerImpl, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IDistanceProvider>, std::shared_ptr<IVelocityProvider>>;
    using Interfaces = Platform::DI::List<IBehindPositionCheckerImpl>;

    BehindPositionChecker(std::shared_ptr<IDistanceProvider> distanceProvider,
                          std::shared_ptr<IVelocityProvider> velocityProvider);

    // The answer is not symmetric: an owner at 10 moving forward and another at 8 moving backward
    // each find the other behind.
    bool IsItBehindMe(const IHasDistance& target) const override;

private:
    std::shared_ptr<IDistanceProvider> _distanceProvider;
    std::shared_ptr<IVelocityProvider> _velocityProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling::Behind
