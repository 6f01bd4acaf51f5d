#pragma once

#include <string>
#include <string_view>

#include "platform/engine/EventLog.h"

namespace Kavu::Brask::Core::Utils::Logs {

// What the game itself says happened, recorded on the engine's event log under the game's own channel. The host,
// the tests and the golden run read these records rather than infer the event from what the engine was told to do
// (a tween's verb, an object's name). Each verb is defined once, beside the code that records it.
class GameLog {
public:
    static constexpr std::string_view Channel = "game";

    static void Record(std::string subject, std::string_view verb, Platform::Engine::LogFields fields = {});

    // Every record of `verb`, whoever the subject.
    static Platform::Engine::LogQuery Query(std::string_view verb) {
        return Platform::Engine::LogQuery{std::string(Channel), "", std::string(verb), {}};
    }
};

}  // namespace Kavu::Brask::Core::Utils::Logs
