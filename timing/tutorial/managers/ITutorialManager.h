#pragma once

#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Gameplay::Tutorials::Managers {

// The tutorial sequence of one bar: created, run once, dropped.
struct ITutorialManager {
    virtual ~ITutorialManager() = default;

    // Runs for the bar just started; outside the tutorial episode it ends at once.
    virtual Platform::Async::Task<> TryShowTutorialAsync(
        std::vector<std::shared_ptr<Presenters::ISlowMotionPresenter>> slowMotionPresenters) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Managers
