#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Ads::Managers {

struct IAdsManager {
    virtual ~IAdsManager() = default;

    // Enables the ad network once per application run.
    virtual Platform::Async::Task<> EnableAdsAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Ads::Managers
