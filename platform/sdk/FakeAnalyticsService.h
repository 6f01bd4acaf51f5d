#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Managed.h"
#include "platform/sdk/IAnalyticsService.h"

namespace Kavu::Platform::Sdk {

// Records every call on the engine's `sdk` channel, subject "AnalyticsService"; nothing is sent anywhere. The
// dependency check can be scripted to answer late or to fail.
class FakeAnalyticsService : public virtual IAnalyticsService, public virtual Engine::Managed {
public:
    static constexpr std::string_view Subject = "AnalyticsService";

    // A failing check faults its task with InvalidOperationError after `delayMs`.
    void SetDependencyCheck(std::int64_t delayMs, bool fails = false,
                            DependencyStatus status = DependencyStatus::Available);

    Async::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    void CreateDefaultInstance() override;

    // `sdk AnalyticsService LogEvent name=<name>`.
    void LogEvent(std::string name) override;
    // `sdk AnalyticsService LogEvent name=<name> <parameter>=<value>`.
    void LogEvent(std::string name, std::string parameterName, std::string parameterValue) override;

private:
    Async::Task<DependencyStatus> Checking(std::int64_t delayMs, bool fails, DependencyStatus status);

    std::int64_t _checkDelayMs = 0;
    bool _checkFails = false;
    DependencyStatus _status = DependencyStatus::Available;
};

}  // namespace Kavu::Platform::Sdk
