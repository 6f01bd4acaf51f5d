#pragma once

#include <memory>

#include "gameplay/positioning/IHasDistanceAndDirection.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// Stepping into and out of a fight.
struct ICanFight {
    virtual ~ICanFight() = default;

    // Step to a path distance and take the fighting stance.
    virtual Platform::Async::Task<> GoToFightingAsync(float distance) = 0;
    // Step to the fighting gap in front of a rival.
    virtual Platform::Async::Task<> GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) = 0;
    // Take the fighting stance where the person stands.
    virtual Platform::Async::Task<> GoToFightingAsync() = 0;
    virtual Platform::Async::Task<> FinishFightingAsync() = 0;
};

// The registration under which a fighter's facade receives the service it forwards to.
struct ICanFightImpl : public virtual ICanFight {
    using Bases = Platform::DI::List<ICanFight>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
