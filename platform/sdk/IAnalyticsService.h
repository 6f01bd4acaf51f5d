#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/text/Enum.h"

namespace Kavu::Platform::Sdk {

// What the dependency check found; the game does not look at it.
#define KAVU_DEPENDENCY_STATUS(X) X(Available, 0) X(UnavailableDisabled, 1) X(UnavailableOther, 2)
KAVU_ENUM(DependencyStatus, std::int32_t, KAVU_DEPENDENCY_STATUS);

// The analytics service the game reports to.
struct IAnalyticsService {
    static constexpr std::string_view EventLevelStart = "level_start";
    static constexpr std::string_view EventLevelEnd = "level_end";
    static constexpr std::string_view EventLevelUp = "level_up";
    static constexpr std::string_view EventAdImpression = "ad_impression";
    static constexpr std::string_view ParameterLevelName = "level_name";

    virtual ~IAnalyticsService() = default;

    virtual Async::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Creates the service's default application instance on first use.
    virtual void CreateDefaultInstance() = 0;

    virtual void LogEvent(std::string name) = 0;
    virtual void LogEvent(std::string name, std::string parameterName, std::string parameterValue) = 0;
};

}  // namespace Kavu::Platform::Sdk
