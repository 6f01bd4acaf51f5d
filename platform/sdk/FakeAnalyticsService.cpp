#include "platform/sdk/FakeAnalyticsService.h"

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Sdk {

void FakeAnalyticsService::LogEvent(std::string name, std::string parameterName, std::string parameterValue) {
    Engine::HeadlessEngine::Current().Record(
        "sdk", std::string(Subject), "LogEvent",
        {{"name", std::move(name)}, {std::move(parameterName), std::move(parameterValue)}});
}

}  // namespace Kavu::Platform::Sdk
