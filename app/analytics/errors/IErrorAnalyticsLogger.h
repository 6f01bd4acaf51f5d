/*
 * Lets callers report a fatal error without depending on the analytics service.
 */
#pragma once

namespace Kavu::Brask::Application::Analytics::Errors {

struct IErrorAnalyticsLogger {
    virtual ~IErrorAnalyticsLogger() = default;

    virtual void LogFatal() = 0;
};

}  // namespace Kavu::Brask::Application::Analytics::Errors
