#pragma once

#include <string>
#include <utility>

#include "platform/engine/EventLog.h"

namespace Kavu::Testing::Giants {

// What the giant's fakes and the enemy rig write: `animator <subject> <verb> [fields]`.
inline Platform::Engine::LogQuery Logged(const std::string& subject, const std::string& verb,
                                         Platform::Engine::LogFields fields = {}) {
    return {.channel = "animator", .subject = subject, .verb = verb, .fields = std::move(fields)};
}

}  // namespace Kavu::Testing::Giants
