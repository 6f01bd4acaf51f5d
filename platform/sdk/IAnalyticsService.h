#pragma once

#include <string>
#include <string_view>

namespace Kavu::Platform::Sdk {

// The analytics service the game reports to.
struct IAnalyticsService {
    static constexpr std::string_view EventLevelStart = "level_start";
    static constexpr std::string_view EventLevelEnd = "level_end";
    static constexpr std::string_view EventLevelUp = "level_up";
    static constexpr std::string_view ParameterLevelName = "level_name";

    virtual ~IAnalyticsService() = default;

    virtual void LogEvent(std::string name, std::string parameterName, std::string parameterValue) = 0;
};

}  // namespace Kavu::Platform::Sdk
