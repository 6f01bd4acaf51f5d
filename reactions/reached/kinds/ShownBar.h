#pragma once

#include <memory>
#include <vector>

#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "platform/async/Task.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/pendulum/timings/Timing.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds {

// The tap on the visible bar of the item's own kind, with nothing slowed beside it.
inline Platform::Async::Task<Timings::Pendulum::Timings::Timing> AwaitShownBarAsync(
    Timings::Input::IUserInputAwaiter& userInputAwaiter,
    const Spawning::PathItems::Factories::Interactables::IHasPendulumKind& item) {
    return userInputAwaiter.AwaitUserInputAsync(
        item.PendulumKind(), std::vector<std::shared_ptr<Tutorials::Presenters::ISlowMotionPresenter>>{});
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds
