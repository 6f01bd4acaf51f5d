/*
 * Passes each record to whichever engine is current at the time of the call, under the same
 * Channel that Query() filters on.
 */
#include "core/utils/logs/GameLog.h"

#include <utility>

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Brask::Core::Utils::Logs {

void GameLog::Record(std::string subject, std::string_view verb, Platform::Engine::LogFields fields) {
    Platform::Engine::HeadlessEngine::Current().Record(std::string(Channel), std::move(subject), std::string(verb),
                                                       std::move(fields));
}

}  // namespace Kavu::Brask::Core::Utils::Logs
