#pragma once

#include <string>
#include <utility>

#include "platform/engine/EventLog.h"

namespace Kavu::Testing {

// What the animator stand-ins and the enemy rigs write: `animator <subject> <verb> [fields]`.
inline Platform::Engine::LogQuery AnimatorLogged(const std::string& subject, const std::string& verb,
                                                 Platform::Engine::LogFields fields = {}) {
    return {.channel = "animator", .subject = subject, .verb = verb, .fields = std::move(fields)};
}

}  // namespace Kavu::Testing
