#pragma once

#include <memory>

#include "gameplay/positioning/IHasDistance.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// One attack's wait for its rival to come within reach.
struct IAttackGapAwaiter {
    virtual ~IAttackGapAwaiter() = default;

    // Polls once a frame until the target is within the attack's gap; answers where the attack will land.
    virtual Platform::Async::Task<std::shared_ptr<Parameters::IHitPlaces>> AwaitGapAsync(
        std::shared_ptr<const IHasDistance> target) = 0;
    virtual bool IsGapMatch(const IHasDistance& target) const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
