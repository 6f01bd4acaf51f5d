/*
 * Turns the text of the host's options into typed values and refuses what does not fit with a
 * message that names the option. The parsers throw std::invalid_argument through Refuse, so a
 * caller gets a finished value or none. Numbers are read with from_chars, which depends on no
 * locale and skips no leading space, and have to fill the whole text. --remote comes as a JSON
 * file or as a KEY=VALUE list; both end in the same RemoteScript, on which RemoteNotes can then
 * remark without refusing it.
 */
#include "host/HostOptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/text/Enum.h"

namespace Kavu::Host {
namespace {

namespace Sdk = Kavu::Platform::Sdk;

// Being noreturn, it can stand as the last statement of a parser that returns a value.
[[noreturn]] void Refuse(const std::string& message) {
    throw std::invalid_argument(message);
}

std::int64_t ParseInteger(std::string_view text, const std::string& what, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // An overflow is let through here, since from_chars still consumes its digits: "12x" is not a
    // whole number, while twenty nines in a row are one that is out of range.
    if (text.empty() || ptr != end || (error != std::errc{} && error != std::errc::result_out_of_range)) {
        Refuse(fmt::format("{}: not a whole number: '{}'", what, text));
    }
    if (error == std::errc::result_out_of_range || value < min || value > max) {
        Refuse(fmt::format("{}: out of range ({} to {}): '{}'", what, min, max, text));
    }
    return value;
}

// Messages quote the text as written, unit included.
std::int64_t ParseSeconds(std::string_view written, const std::string& what) {
    // "1.5s" and "1.5" both give 1,500,000 us. A lone "s" leaves an empty text, which is refused
    // below.
    auto text = written;
    if (!text.empty() && text.back() == 's') {
        text.remove_suffix(1);
    }
    double seconds = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, seconds);
    // The sign bit, not `< 0`: "-0" is refused as every other negative time is.
    if (text.empty() || ptr != end || (error != std::errc{} && error != std::errc::result_out_of_range) ||
        std::isnan(seconds) || std::signbit(seconds)) {
        Refuse(fmt::format("{}: not a time in seconds: '{}'", what, written));
    }
    // from_chars reads "inf" as a number, so it passes the test above and is refused by this
    // bound.
    if (error == std::errc::result_out_of_range || seconds > HostOptions::MaxSeconds) {
        Refuse(fmt::format("{}: at most {} seconds: '{}'", what, static_cast<std::int64_t>(HostOptions::MaxSeconds),
                           written));
    }
    return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

// Spellings are exact: "True" and "yes" are refused.
bool ParseFlag(std::string_view text, const std::string& what) {
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    Refuse(fmt::format("{}: expected true or false: '{}'", what, text));
}

Sdk::ConfigOrigin ParseOrigin(std::string_view text, const std::string& what) {
    // Member names only: a number would name an origin the service does not have.
    for (const auto origin : {Sdk::ConfigOrigin::Default, Sdk::ConfigOrigin::Cached, Sdk::ConfigOrigin::Remote}) {
        if (text == Platform::Text::EnumName(origin)) {
            return origin;
        }
    }
    Refuse(fmt::format("{}: unknown origin '{}' (Default, Cached, Remote)", what, text));
}

// True when the whole text is a number that fits: "2147483647" does, while "2147483648", "1.0" and
// an empty text do not.
bool IsInt32(std::string_view text) {
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && ptr == end;
}

// A value as the service would hold it. Numbers keep their JSON text, so one out of range of any integer type
// reaches the game as it stands and reads as missing there.
std::string ValueText(const nlohmann::json& value, const std::string& what) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        return value.dump();
    }
    // Booleans, null, arrays and objects end here. The number 5 and the string "5" have both
    // become the text 5 above.
    Refuse(what + ": not a number or a string");
}

std::int64_t DelayMs(const nlohmann::json& value, const std::string& what) {
    // JSON keeps 1000 and 1000.0 apart, and the second is refused even though its value is whole.
    if (!value.is_number_integer()) {
        Refuse(what + ": not a whole number: " + value.dump());
    }
    // Going through the text lets the range check catch an unsigned number above the signed 64-bit
    // maximum, which a direct conversion would wrap.
    return ParseInteger(value.dump(), what, 0, std::numeric_limits<std::int64_t>::max());
}

// Stricter than ParseFlag: the number 1 and the quoted string "true" are refused here.
bool JsonFlag(const nlohmann::json& value, const std::string& what) {
    if (!value.is_boolean()) {
        Refuse(what + ": expected true or false: " + value.dump());
    }
    return value.get<bool>();
}

// Closes the descriptor on every path out of the reader.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

std::string Reason(int error) {
    return std::generic_category().message(error);
}

}  // namespace

// Rounded to whole microseconds: 60 frames a second give a step of 16,667 us, so 60 steps last
// 1,000,020 us. The rate has to be above 0.
std::int64_t HostOptions::StepUs() const {
    return static_cast<std::int64_t>(std::llround(1e6 / fps));
}

// Empty items are dropped, so "a,,b," gives a and b, and an empty text gives an empty list. Spaces
// are kept: the second item of "1, 2" starts with one, and the number parsers refuse it.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (!item.empty()) {
            items.push_back(item);
        }
    }
    return items;
}

Goal ParseGoal(const std::string& text) {
    const auto colon = text.find(':');
    const bool hasArgument = colon != std::string::npos;
    const auto name = text.substr(0, colon);
    // A colon with nothing after it is an empty argument, refused by the argument's own parser.
    const auto argument = hasArgument ? text.substr(colon + 1) : std::string();
    Goal goal;
    // An argument is refused even when empty: "first-scene:" falls through to the unknown goal.
    if (name == "first-scene" && !hasArgument) {
        goal.kind = GoalKind::FirstScene;
    } else if (name == "episode-end" || name == "death" || name == "hub" || name == "end") {
        goal.kind = name == "death" ? GoalKind::Death
                    : name == "hub" ? GoalKind::Hub
                    : name == "end" ? GoalKind::End
                                    : GoalKind::EpisodeEnd;
        // "hub:3" asks for three arrivals. Without an argument the count keeps the default that
        // Goal gives it.
        if (hasArgument) {
            goal.count = static_cast<int>(
                ParseInteger(argument, "--until " + name, 1, std::numeric_limits<std::int32_t>::max()));
        }
    } else if (name == "time" && hasArgument) {
        goal.kind = GoalKind::Time;
        goal.timeUs = ParseSeconds(argument, "--until time");
    } else {
        Refuse("--until: unknown goal '" + text + "' (first-scene, hub[:n], episode-end[:n], death[:n], end[:n], time:S)");
    }
    return goal;
}

std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The type is unsigned, so from_chars takes no minus sign: "-1" is refused here and does not
    // wrap to a huge seed.
    if (text.empty() || ptr != end || (error != std::errc{} && error != std::errc::result_out_of_range)) {
        Refuse(fmt::format("--seed: not a whole number from 0: '{}'", text));
    }
    if (error == std::errc::result_out_of_range) {
        Refuse(fmt::format("--seed: out of range (0 to {}): '{}'", std::numeric_limits<std::uint64_t>::max(), text));
    }
    return value;
}

std::int64_t ParseMaxTime(const std::string& text) {
    return ParseSeconds(text, "--max-time");
}

// Yields the automatic modes alone; PlayMode::None and PlayMode::Taps cannot come from this text.
PlayMode ParsePlay(const std::string& text) {
    if (text == "auto:perfect")
        return PlayMode::Perfect;
    if (text == "auto:normal")
        return PlayMode::Normal;
    if (text == "auto:bad")
        return PlayMode::Bad;
    if (text == "auto:random")
        return PlayMode::Random;
    Refuse("--play: unknown player '" + text + "' (auto:perfect, auto:normal, auto:bad, auto:random)");
}

AdsMode ParseAds(const std::string& text) {
    if (text == "never")
        return AdsMode::Never;
    if (text == "ready")
        return AdsMode::Ready;
    if (text == "decline")
        return AdsMode::Decline;
    Refuse("--ads: unknown behaviour '" + text + "' (never, ready, decline)");
}

std::vector<std::int64_t> ParseTaps(const std::string& text) {
    // The largest limit there is, so that no tap is refused for coming after the end of the run.
    return ParseTapsWithin(text, std::numeric_limits<std::int64_t>::max());
}

// Times keep the order in which they are written and are not sorted here. With a limit of
// 2,000,000 us, "1.5,2" gives 1,500,000 and 2,000,000, since a tap at the limit itself is
// accepted, while "2.5" is refused. An empty text gives no taps.
std::vector<std::int64_t> ParseTapsWithin(const std::string& text, std::int64_t maxTimeUs) {
    std::vector<std::int64_t> taps;
    for (const auto& item : SplitList(text)) {
        taps.push_back(ParseSeconds(item, "--taps"));
        if (taps.back() > maxTimeUs) {
            Refuse(fmt::format("--taps: after the end of the run (--max-time {} seconds): '{}'",
                               static_cast<double>(maxTimeUs) / 1e6, item));
        }
    }
    return taps;
}

// Returns nothing when the text names no file, which leaves ParseRemote free to read it as a list.
// Other failures are refused, so that a file which exists but cannot be used is not mistaken for a
// list.
std::optional<std::string> ReadRemoteFile(const std::string& path, std::size_t maxBytes) {
    const auto what = "--remote " + path;
    // The type is checked before the open, so that a pipe or a device is never opened; the open does not block
    // and the descriptor is checked again, in case the name was replaced in between.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        // A KEY=VALUE list gets here too: a long one can exceed the limit on names, and one with a
        // slash can look like a path through something that is no directory.
        if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG) {
            return std::nullopt;
        }
        Refuse(fmt::format("{}: cannot open: {}", what, Reason(error)));
    }
    const auto checkStatus = [&](const struct stat& s) {
        if (!S_ISREG(s.st_mode)) {
            Refuse(what + ": not a regular file");
        }
        if (static_cast<std::uintmax_t>(s.st_size) > maxBytes) {
            Refuse(fmt::format("{}: larger than {} bytes", what, maxBytes));
        }
    };
    checkStatus(status);
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        Refuse(fmt::format("{}: cannot open: {}", what, Reason(errno)));
    }
    if (::fstat(file.fd, &status) != 0) {
        Refuse(fmt::format("{}: cannot read: {}", what, Reason(errno)));
    }
    checkStatus(status);
    // One byte beyond the limit tells a file that grew since it was looked at.
    std::string text(maxBytes + 1, '\0');
    std::size_t used = 0;
    // A read may return less than asked for, so the loop runs to the end of the file or of the
    // buffer. With a limit of 10 bytes the buffer holds 11: a file of 10 ends with `used` at 10
    // and is accepted, while an eleventh byte is refused below.
    while (used < text.size()) {
        const auto got = ::read(file.fd, text.data() + used, text.size() - used);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Refuse(fmt::format("{}: cannot read: {}", what, Reason(errno)));
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    if (used > maxBytes) {
        Refuse(fmt::format("{}: larger than {} bytes", what, maxBytes));
    }
    text.resize(used);
    return text;
}

RemoteScript ParseRemote(const std::string& text) {
    // The file is tried first, so a text that names an existing file is read as one even if it
    // contains '='.
    if (const auto file = ReadRemoteFile(text, HostOptions::RemoteFileMaxBytes)) {
        return ParseRemoteJson(*file, text);
    }
    if (text.find('=') == std::string::npos) {
        Refuse("--remote: no such file and no KEY=VALUE list: '" + text + "'");
    }
    return ParseRemoteList(text);
}

RemoteScript ParseRemoteJson(std::string_view json, const std::string& fileName) {
    const auto what = "--remote " + fileName;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        // The parser's own exception type is turned into the one the other refusals use, so
        // callers have a single type to catch.
        Refuse(what + ": not JSON: " + error.what());
    }
    if (!document.is_object()) {
        Refuse(what + ": not a JSON object");
    }
    RemoteScript script;
    for (const auto& [key, value] : document.items()) {
        const auto member = what + ": " + key;
        if (key == "origin") {
            if (!value.is_string()) {
                Refuse(member + ": not a string");
            }
            script.origin = ParseOrigin(value.get<std::string>(), member);
        } else if (key == "delayMs") {
            script.delayMs = DelayMs(value, member);
        } else if (key == "fail") {
            script.fail = JsonFlag(value, member);
        } else if (key == "failInitialize") {
            script.failInitialize = JsonFlag(value, member);
        } else if (key == "failSignIn") {
            script.failSignIn = JsonFlag(value, member);
        } else if (key == "values") {
            if (!value.is_object()) {
                Refuse(member + ": not a JSON object");
            }
            // The game's values sit in an object of their own, so a key such as "delayMs" can be
            // given to the game here without setting the script's delay.
            for (const auto& [name, item] : value.items()) {
                script.values[name] = ValueText(item, member + "." + name);
            }
        } else {
            // A misspelt member is refused here; in the list form it would become one of the
            // game's values.
            Refuse(member + ": unknown member (origin, delayMs, fail, failInitialize, failSignIn, values)");
        }
    }
    return script;
}

RemoteScript ParseRemoteList(std::string_view text) {
    RemoteScript script;
    for (const auto& item : SplitList(std::string(text))) {
        // The first '=' splits the item: "a=b=c" sets a to "b=c", and "a=" sets it to an empty
        // text. "=5" has no key and is refused. A value cannot contain a comma, which has already
        // split the list.
        const auto equals = item.find('=');
        if (equals == std::string::npos || equals == 0) {
            Refuse("--remote: expected KEY=VALUE, got '" + item + "'");
        }
        const auto key = item.substr(0, equals);
        const auto value = item.substr(equals + 1);
        const auto what = "--remote " + key;
        if (key == "origin") {
            script.origin = ParseOrigin(value, what);
        } else if (key == "delayMs") {
            script.delayMs = ParseInteger(value, what, 0, std::numeric_limits<std::int64_t>::max());
        } else if (key == "fail") {
            script.fail = ParseFlag(value, what);
        } else if (key == "failInitialize") {
            script.failInitialize = ParseFlag(value, what);
        } else if (key == "failSignIn") {
            script.failSignIn = ParseFlag(value, what);
        } else {
            // Any key but the five names above goes to the game as text, unchecked; a key given
            // twice keeps its last value.
            script.values[key] = value;
        }
    }
    return script;
}

// An empty value gets a note as well, since it is no integer. The script itself is left unchanged.
std::vector<std::string> RemoteNotes(const RemoteScript& script) {
    std::vector<std::string> notes;
    for (const auto& [key, value] : script.values) {
        if (!IsInt32(value)) {
            notes.push_back(
                fmt::format("--remote {}={}: not a 32-bit integer; the game reads it as missing", key, value));
        }
    }
    return notes;
}

}  // namespace Kavu::Host
