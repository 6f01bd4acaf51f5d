/*
 * Joins what the rest of the game needs from a hydrant on the path into one interface: a path item
 * that takes part in the tutorial and in user input, has a pendulum kind and can be told which
 * side to break to. It adds a wait for the break and a way to stop the water.
 */
#pragma once

#include "gameplay/items/hydrants/presenters/IHydrantBreakAnimationPresenter.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "timing/input/IUserInputContainer.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems {

// Bases repeats the five interfaces of the base clause, so an interface added to one belongs in
// the other.
struct IHydrant : public virtual Spawning::PathItems::IItem<>,
                  public virtual Tutorials::Presenters::ITutorialPresenter,
                  public virtual Presenters::IHydrantBreakAnimationPresenter,
                  public virtual Timings::Input::IUserInputContainer,
                  public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind {
    using Bases = Platform::DI::List<Spawning::PathItems::IItem<>, Tutorials::Presenters::ITutorialPresenter,
                                     Presenters::IHydrantBreakAnimationPresenter, Timings::Input::IUserInputContainer,
                                     Spawning::PathItems::Factories::Interactables::IHasPendulumKind>;

    // Complete once the hydrant has broken, for good.
    virtual Platform::Async::Task<> AwaitBreakAsync() = 0;
    virtual void TurnOffWater() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems
