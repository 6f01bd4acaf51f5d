#pragma once

#include <string>

#include "platform/engine/Managed.h"
#include "platform/sdk/IAnalyticsService.h"

namespace Kavu::Platform::Sdk {

// Records every call on the engine's `sdk` channel, subject "AnalyticsService"; nothing is sent anywhere.
class FakeAnalyticsService : public virtual IAnalyticsService, public virtual Engine::Managed {
public:
    static constexpr std::string_view Subject = "AnalyticsService";

    // `sdk AnalyticsService LogEvent name=<name> <parameter>=<value>`.
    void LogEvent(std::string name, std::string parameterName, std::string parameterValue) override;
};

}  // namespace Kavu::Platform::Sdk
