#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Ads::Schedulers {

// Counts deaths towards the next interstitial and shows it when it is due.
struct IAdsScheduler {
    virtual ~IAdsScheduler() = default;

    virtual Platform::Async::Task<> TryShowIntAfterDeathAsync() = 0;
    virtual bool CanShowIntAfterDeath() = 0;
    // Counts one death; `canShowInt` tells whether an interstitial is due now.
    virtual void CountDeathsSinceInt(bool& canShowInt) = 0;
};

}  // namespace Kavu::Brask::Application::Ads::Schedulers
