/*
 * Renders log records as one line of text or one JSON object, and searches the log with queries.
 * Text() passes each field value through the two quoting helpers, so a value cannot break the
 * line. Both searches scan the records in the order they were appended and leave the decision to
 * LogQuery::Matches(), which tests channel, subject, verb and fields in turn and stops at the
 * first that fails.
 */
#include "platform/engine/EventLog.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Kavu::Platform::Engine {
namespace {

// An empty value is quoted too, so it shows as key="" and not as a bare key with nothing behind
// it.
bool NeedsQuotes(const std::string& value) {
    if (value.empty()) {
        return true;
    }
    for (const char c : value) {
        if (c == ' ' || c == '"' || c == '\n' || c == '\r' || c == '\t' || c == '\\') {
            return true;
        }
    }
    return false;
}

// The backslash is escaped as well, so a backslash followed by n in the value stays distinct from
// a line break.
std::string Quote(const std::string& value) {
    std::string out = "\"";
    for (const char c : value) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string LogRecord::Text() const {
    // Milliseconds are cut off, not rounded: 12310999 microseconds give 12 and 310, printed as
    // 12.310.
    std::string line = fmt::format("{}.{:03} f{} {} {} {}", timeUs / 1000000, (timeUs % 1000000) / 1000, frame,
                                   channel, subject.empty() ? "-" : subject, verb);
    for (const auto& [key, value] : fields) {
        line += ' ';
        line += key;
        line += '=';
        line += NeedsQuotes(value) ? Quote(value) : value;
    }
    return line;
}

std::string LogRecord::Json() const {
    nlohmann::ordered_json json;
    json["frame"] = frame;
    json["timeUs"] = timeUs;
    json["channel"] = channel;
    json["subject"] = subject;
    json["verb"] = verb;
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : fields) {
        // A repeated key keeps its first position but takes the last value, unlike Text(), which
        // prints each pair.
        object[key] = value;
    }
    json["fields"] = std::move(object);
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // handler would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool LogQuery::Matches(const LogRecord& record) const {
    if (!channel.empty() && channel != record.channel) {
        return false;
    }
    if (!subject.empty()) {
        if (subject.rfind("*/", 0) == 0) {
            const auto suffix = subject.substr(1);  // "/Child"
            const bool endsWith = record.subject.size() >= suffix.size() &&
                                  record.subject.compare(record.subject.size() - suffix.size(), suffix.size(),
                                                         suffix) == 0;
            if (!endsWith && record.subject != subject.substr(2)) {
                return false;
            }
        } else if (subject != record.subject) {
            return false;
        }
    }
    if (!verb.empty() && verb != record.verb) {
        return false;
    }
    for (const auto& wanted : fields) {
        bool found = false;
        for (const auto& field : record.fields) {
            if (field == wanted) {
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// The pointers refer into the log's own vector, so the next Append() may invalidate them.
std::vector<const LogRecord*> EventLog::Find(const LogQuery& query, std::size_t from) const {
    std::vector<const LogRecord*> found;
    for (std::size_t i = from; i < _records.size(); ++i) {
        if (query.Matches(_records[i])) {
            found.push_back(&_records[i]);
        }
    }
    return found;
}

// The result counts from the start of the log, not from `from`, so result + 1 continues the
// search.
std::size_t EventLog::IndexOf(const LogQuery& query, std::size_t from) const {
    for (std::size_t i = from; i < _records.size(); ++i) {
        if (query.Matches(_records[i])) {
            return i;
        }
    }
    return npos;
}

}  // namespace Kavu::Platform::Engine
