#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/ToText.h"

namespace Kavu::Brask::Core::Utils::Logs {

// The system's one exception type: a fixed English message plus ordered key/value data naming what was involved.
// Its text is the message, a newline, and one "key: value\n" line per datum.
class KavuException : public std::exception {
public:
    using DataEntries = std::vector<std::pair<std::string, std::string>>;

    explicit KavuException(std::string message);

    // Stores the text of `value` under `key`; a key already present keeps its place and takes the new value. An
    // absent value (null pointer, empty optional) is stored as empty text.
    template <class V>
    KavuException& SetData(std::string_view key, const V& value) {
        return SetDataText(key, Platform::Text::ToText(value));
    }

    KavuException& SetData(std::string_view key, const char* value) {
        return SetDataText(key, value == nullptr ? std::string() : std::string(value));
    }

    std::string Message() const { return GetMessage(); }
    virtual std::string GetMessage() const;

    const std::string& BaseMessage() const { return _message; }
    const DataEntries& Data() const { return _data; }

    const char* what() const noexcept override { return _what.c_str(); }

private:
    KavuException& SetDataText(std::string_view key, std::string value);

    std::string _message;
    DataEntries _data;
    std::string _what;
};

}  // namespace Kavu::Brask::Core::Utils::Logs
