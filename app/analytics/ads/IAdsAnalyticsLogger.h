#pragma once

namespace Kavu::Brask::Application::Analytics::Ads {

struct IAdsAnalyticsLogger {
    virtual ~IAdsAnalyticsLogger() = default;

    // The service's ad-impression event.
    virtual void LogIntStart() = 0;
};

}  // namespace Kavu::Brask::Application::Analytics::Ads
