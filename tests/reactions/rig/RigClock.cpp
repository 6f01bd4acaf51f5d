/*
 * Writes and reads back the rig's log and completes its scripted tasks. Write and Lines meet on
 * the "animator" channel of the current engine, while After links a delay, its record and its
 * task.
 */
#include "tests/reactions/rig/RigClock.h"

#include <fmt/format.h>

#include "platform/async/Waits.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/text/NumberText.h"

namespace Kavu::Testing::Reactions {

namespace Async = Platform::Async;
namespace Eng = Platform::Engine;

void Write(const std::string& subject, const std::string& verb, Eng::LogFields fields) {
    Eng::HeadlessEngine::Current().Record("animator", subject, verb, std::move(fields));
}

std::vector<std::string> Lines(std::size_t from) {
    std::vector<std::string> lines;
    const auto& records = Eng::HeadlessEngine::Current().Events().Records();
    // The index counts records of every channel, not returned lines; one past the end yields an
    // empty list.
    for (auto i = from; i < records.size(); ++i) {
        const auto& record = records[i];
        if (record.channel != "animator") {
            continue;
        }
        // Microseconds are cut to whole milliseconds, so 1999 gives 1.
        auto line = fmt::format("{} {} {}", record.timeUs / 1000, record.subject, record.verb);
        for (const auto& [key, value] : record.fields) {
            line += fmt::format(" {}={}", key, value);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::vector<std::string> FromFirst(const std::vector<std::string>& lines) {
    std::vector<std::string> relative;
    // stoll stops at the space after the stamp. Lines stamped 1500 and 2500 become 0 and 1000; an
    // empty list never reaches the parse.
    const auto start = lines.empty() ? 0 : std::stoll(lines.front());
    for (const auto& line : lines) {
        relative.push_back(std::to_string(std::stoll(line) - start) + line.substr(line.find(' ')));
    }
    return relative;
}

std::string Text(bool value) {
    return value ? "true" : "false";
}

std::string Text(float value) {
    return Platform::Text::FormatFloat(value);
}

Async::Task<> RigClock::After(std::int64_t ms, std::string subject, std::string verb, Eng::LogFields fields) {
    if (ms == 0) {
        Write(subject, verb, std::move(fields));
        return Async::CompletedTask();
    }
    auto source = std::make_shared<Async::CompletionSource<>>();
    // Holds the source until Abandon, even once it has completed.
    _pending.push_back(source);
    if (ms > 0) {
        CompleteLater(source, ms, _abandoned.Token(), std::move(subject), std::move(verb), std::move(fields)).Forget();
    }
    return source->GetTask();
}

void RigClock::Abandon() {
    // Cancelling comes first, so the waits are told to stop before their sources are released.
    _abandoned.Cancel();
    _pending.clear();
}

// Static with by-value parameters, so the coroutine owns what it needs across the wait and does
// not touch the clock.
Async::Task<> RigClock::CompleteLater(std::shared_ptr<Async::CompletionSource<>> source, std::int64_t ms,
                                      Async::CancellationToken token, std::string subject, std::string verb,
                                      Eng::LogFields fields) {
    const auto wait = Async::Delay(ms, token);
    co_await wait;
    // Written before completion, so this record precedes those of whatever the result resumes.
    Write(subject, verb, std::move(fields));
    source->TrySetResult();
}

}  // namespace Kavu::Testing::Reactions
