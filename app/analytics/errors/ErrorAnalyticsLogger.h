/*
 * Reports a fatal error to the analytics service as a single named event. The service arrives
 * through constructor injection and is held by shared pointer, and callers reach the logger
 * through IErrorAnalyticsLogger.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/analytics/errors/IErrorAnalyticsLogger.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IAnalyticsService.h"

namespace Kavu::Brask::Application::Analytics::Errors {

class ErrorAnalyticsLogger : public virtual IErrorAnalyticsLogger, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Sdk::IAnalyticsService>>;
    using Interfaces = Platform::DI::List<IErrorAnalyticsLogger>;

    static constexpr std::string_view FatalErrorEvent = "fatal_error";

    explicit ErrorAnalyticsLogger(std::shared_ptr<Platform::Sdk::IAnalyticsService> analytics)
        : _analytics(std::move(analytics)) {}

    // Only the name is sent, with no message or cause, so fatal errors of different origins cannot
    // be told apart by this event.
    void LogFatal() override { _analytics->LogEvent(std::string(FatalErrorEvent)); }

private:
    std::shared_ptr<Platform::Sdk::IAnalyticsService> _analytics;
};

}  // namespace Kavu::Brask::Application::Analytics::Errors
