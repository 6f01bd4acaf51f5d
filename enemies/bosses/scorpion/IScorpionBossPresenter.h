#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Presenters {

// The scorpion boss's presentation state: its electric charge, its rage and its flashes.
struct IScorpionBossPresenter {
    virtual ~IScorpionBossPresenter() = default;

    // True from the boss's creation until its charge is turned off at a hydrant.
    virtual bool IsElectric() const = 0;
    virtual bool IsOnTopOfBuilding() const = 0;
    virtual Platform::Async::Task<> RageAsync() = 0;
    virtual Platform::Async::Task<> ShowEffectAsync() = 0;
    virtual void ShowElectricSurface(bool enabled) = 0;
    virtual Platform::Async::Task<> TurnOffElectricAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Presenters
