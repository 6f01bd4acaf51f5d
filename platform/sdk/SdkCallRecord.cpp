/*
 * Writes a service call to the current engine's log, fixing the channel so callers give only
 * subject, verb and fields.
 */
#include "platform/sdk/SdkCallRecord.h"

#include <utility>

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Sdk {

void RecordSdkCall(std::string_view subject, std::string verb, Engine::LogFields fields) {
    Engine::HeadlessEngine::Current().Record("sdk", std::string(subject), std::move(verb), std::move(fields));
}

}  // namespace Kavu::Platform::Sdk
