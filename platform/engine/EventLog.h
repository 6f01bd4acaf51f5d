#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kavu::Platform::Engine {

using LogFields = std::vector<std::pair<std::string, std::string>>;

// One command the game gave the engine or one event the engine delivered.
struct LogRecord {
    std::int64_t frame = 0;
    std::int64_t timeUs = 0;
    std::string channel;
    std::string subject;
    std::string verb;
    LogFields fields;

    // "12.310 f1231 animator GameplayScene/Player CrossFade state=RunSetRun seconds=0.25"; a value with blanks,
    // quotes or line breaks is quoted with C-style escapes so that a record always stays one line.
    std::string Text() const;
    // One JSON object: frame, timeUs, channel, subject, verb, fields (an object in field order).
    std::string Json() const;
};

// An empty member matches anything; a subject beginning "*/" matches a path suffix; fields are a subset.
struct LogQuery {
    std::string channel;
    std::string subject;
    std::string verb;
    LogFields fields;

    bool Matches(const LogRecord& record) const;
};

class EventLog {
public:
    void Append(LogRecord record) { _records.push_back(std::move(record)); }

    const std::vector<LogRecord>& Records() const { return _records; }

    // A position that later queries can start from.
    std::size_t Mark() const { return _records.size(); }

    std::vector<const LogRecord*> Find(const LogQuery& query, std::size_t from = 0) const;

    // The index of the first match at or after `from`, or npos.
    std::size_t IndexOf(const LogQuery& query, std::size_t from = 0) const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::vector<LogRecord> _records;
};

}  // namespace Kavu::Platform::Engine
