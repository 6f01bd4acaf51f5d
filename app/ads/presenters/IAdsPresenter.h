#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Ads::Presenters {

struct IAdsPresenter {
    virtual ~IAdsPresenter() = default;

    // Shows a due interstitial; completes at once when none is due.
    virtual Platform::Async::Task<> TryShowIntAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Ads::Presenters
