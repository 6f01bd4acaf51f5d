#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/HeadlessEngine.h"

// Fakes that record `fake <subject> <verb>` on the event log, and the timeline a test reads them back as.
namespace Kavu::Testing::FakeLog {

inline void Record(const std::string& subject, const std::string& verb, Platform::Engine::LogFields fields = {}) {
    Platform::Engine::HeadlessEngine::Current().Record("fake", subject, verb, std::move(fields));
}

// "<ms since startUs> <subject> <verb> <fields>" for each fake record from `mark` on.
inline std::vector<std::string> Timeline(std::size_t mark, std::int64_t startUs) {
    std::vector<std::string> lines;
    const auto& records = Platform::Engine::HeadlessEngine::Current().Events().Records();
    for (auto i = mark; i < records.size(); ++i) {
        const auto& record = records[i];
        if (record.channel != "fake") {
            continue;
        }
        auto line = fmt::format("{} {} {}", (record.timeUs - startUs) / 1000, record.subject, record.verb);
        for (const auto& [key, value] : record.fields) {
            line += fmt::format(" {}={}", key, value);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Kavu::Testing::FakeLog
