#pragma once

#include <string>
#include <string_view>

#include "platform/engine/EventLog.h"

namespace Kavu::Platform::Sdk {

// One call a fake outside service received, on the event log's "sdk" channel under the service's subject.
void RecordSdkCall(std::string_view subject, std::string verb, Engine::LogFields fields = {});

}  // namespace Kavu::Platform::Sdk
