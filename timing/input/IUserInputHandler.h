#pragma once

#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/timings/Timing.h"
#include "timing/tutorial/ISlowMotionPresenter.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Timings::Input {

// Runs one bar and answers with the tap's judgement. The two forms stay distinct overloads: an empty list of
// slow-motion presenters must never read as a tutorial presenter.
struct IUserInputAwaiter {
    virtual ~IUserInputAwaiter() = default;

    // The tap is on the item itself: the bar is hidden and the item shows its own hints.
    virtual Platform::Async::Task<Pendulum::Timings::Timing> AwaitUserInputAsync(
        Pendulum::PendulumKind pendulumKind,
        std::shared_ptr<Tutorials::Presenters::ITutorialPresenter> tutorialPresenter) = 0;
    // The bar is shown; the list is held by value for the whole bar.
    virtual Platform::Async::Task<Pendulum::Timings::Timing> AwaitUserInputAsync(
        Pendulum::PendulumKind pendulumKind,
        std::vector<std::shared_ptr<Tutorials::Presenters::ISlowMotionPresenter>> slowMotionPresenters) = 0;
};

// The player's tap handler; every place that delivers taps calls Handle() once per tap.
struct IUserInputHandler : public virtual IUserInputAwaiter {
    using Bases = Platform::DI::List<IUserInputAwaiter>;

    virtual void Handle() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input
