#pragma once

#include <memory>

#include "platform/async/Task.h"
#include "reactions/reached/kinds/enemies/scenarios/DodgeRivalAnimations.h"
#include "reactions/reached/kinds/enemies/scenarios/RivalAnimations.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios {

// One side's three reactions in a timed exchange; the player and every enemy kind offer one set per mode.
struct ITimingActions {
    virtual ~ITimingActions() = default;

    virtual Platform::Async::Task<std::shared_ptr<RivalAnimations>> FailAsync() = 0;
    virtual Platform::Async::Task<std::shared_ptr<RivalAnimations>> AttackAsync() = 0;
    virtual Platform::Async::Task<std::shared_ptr<DodgeRivalAnimations>> DodgeAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios
