#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/engine/EventLog.h"

// The reaction rig: fakes of the player's services that write one ordered log, each record stamped with the
// virtual time, and complete their tasks on a script of delays.
namespace Kavu::Testing::Reactions {

// Writes `animator <subject> <verb> [fields]`, the channel the rig's lines are read from.
void Write(const std::string& subject, const std::string& verb, Platform::Engine::LogFields fields = {});

// The rig's lines since `from`: "<ms> <subject> <verb> k=v ...".
std::vector<std::string> Lines(std::size_t from = 0);

// The lines with their stamps counted from the first line's, for a case that does not start the test.
std::vector<std::string> FromFirst(const std::vector<std::string>& lines);

// The first lines followed by the others.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then);

std::string Text(bool value);
std::string Text(float value);

// Completes the rig's tasks on their scripts. A delay of 0 completes at the call, a later one in the first frame
// that much later, Never not at all. Abandon() drops every pending completion, as the disposal of the player's
// services does: whatever awaits one is dropped without resuming.
class RigClock {
public:
    static constexpr std::int64_t Never = -1;

    // Writes the record when the task completes.
    Platform::Async::Task<> After(std::int64_t ms, std::string subject, std::string verb,
                                  Platform::Engine::LogFields fields = {});
    void Abandon();

private:
    static Platform::Async::Task<> CompleteLater(std::shared_ptr<Platform::Async::CompletionSource<>> source,
                                                 std::int64_t ms, Platform::Async::CancellationToken token,
                                                 std::string subject, std::string verb,
                                                 Platform::Engine::LogFields fields);

    Platform::Async::CancellationSource _abandoned;
    std::vector<std::shared_ptr<Platform::Async::CompletionSource<>>> _pending;
};

}  // namespace Kavu::Testing::Reactions
