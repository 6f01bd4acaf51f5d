/*
 * Answers an analytics dependency check from scripted values and records the calls made to the
 * service. Each check takes the delay, failure flag and status as they stand when it is called, so
 * a later SetDependencyCheck affects only later checks.
 */
#include "platform/sdk/FakeAnalyticsService.h"

#include <utility>

#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/sdk/SdkCallRecord.h"

namespace Kavu::Platform::Sdk {
void FakeAnalyticsService::SetDependencyCheck(std::int64_t delayMs, bool fails, DependencyStatus status) {
    _checkDelayMs = delayMs;
    _checkFails = fails;
    _status = status;
}

Async::Task<DependencyStatus> FakeAnalyticsService::CheckAndFixDependenciesAsync() {
    RecordSdkCall(Subject, "CheckAndFixDependencies");
    return Checking(_checkDelayMs, _checkFails, _status);
}

void FakeAnalyticsService::CreateDefaultInstance() {
    RecordSdkCall(Subject, "CreateDefaultInstance");
}

void FakeAnalyticsService::LogEvent(std::string name) {
    RecordSdkCall(Subject, "LogEvent", {{"name", std::move(name)}});
}

void FakeAnalyticsService::LogEvent(std::string name, std::string parameterName, std::string parameterValue) {
    // The parameter becomes a field of its own: LogEvent("level", "id", "3") records name as level
    // and id as 3.
    RecordSdkCall(Subject, "LogEvent", {{"name", std::move(name)}, {std::move(parameterName), std::move(parameterValue)}});
}

Async::Task<DependencyStatus> FakeAnalyticsService::Checking(std::int64_t delayMs, bool fails,
                                                             DependencyStatus status) {
    if (delayMs > 0) {
        co_await Async::Delay(delayMs);
    }
    // Decided after the delay, so a failing check takes as long as a successful one; the scripted
    // status is then unused.
    if (fails) {
        throw Engine::InvalidOperationError("Analytics dependency check failed");
    }
    co_return status;
}

}  // namespace Kavu::Platform::Sdk
