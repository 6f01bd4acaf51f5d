#pragma once

#include <memory>

#include "gameplay/positioning/IHasDistance.h"
#include "persons/attack/gaps/IAttackGapAwaiter.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// The same wait from the set the character attacks from in a fight.
struct IFightingAttackGapAwaiterFactory {
    virtual ~IFightingAttackGapAwaiterFactory() = default;

    virtual Platform::Async::Task<std::shared_ptr<Parameters::IHitPlaces>> AwaitGapAsync(
        std::shared_ptr<const IHasDistance> target) = 0;
    virtual std::shared_ptr<IAttackGapAwaiter> Create() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
