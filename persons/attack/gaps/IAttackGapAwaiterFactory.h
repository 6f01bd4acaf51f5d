#pragma once

#include <memory>

#include "gameplay/positioning/IHasDistance.h"
#include "persons/attack/gaps/IAttackGapAwaiter.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// Waits until the rival is within the gap at which the attacker's next attack from a set lands, and answers where
// it will hit. The forms with velocities read the owner's and the reached person's speeds when the wait is made.
template <class TAnimatorState>
struct IAttackGapAwaiterFactory {
    virtual ~IAttackGapAwaiterFactory() = default;

    virtual Platform::Async::Task<std::shared_ptr<Parameters::IHitPlaces>> AwaitGapAsync(
        TAnimatorState attackSet, std::shared_ptr<const IHasDistance> target) = 0;
    virtual Platform::Async::Task<std::shared_ptr<Parameters::IHitPlaces>> AwaitGapNoVelocityAsync(
        TAnimatorState attackSet, std::shared_ptr<const IHasDistance> target) = 0;
    virtual std::shared_ptr<IAttackGapAwaiter> Create(TAnimatorState attackSet) = 0;
    virtual std::shared_ptr<IAttackGapAwaiter> CreateNoVelocity(TAnimatorState attackSet) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
