/*
 * Turns numbers into text and text into integers, keeping no state between calls. Both float
 * overloads share one template, which takes the shortest round-trip digits from std::to_chars and
 * lays them out again in plain or exponent notation; they differ only in precision. Time
 * formatting and integer parsing stand alone, and the parser reports bad input by throwing.
 */
#include "platform/text/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/engine/Errors.h"

namespace Kavu::Platform::Text {
namespace {

template <class F>
std::string Format(F value, int precision) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero compares equal to 0, so only the sign bit tells the two apart.
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const bool negative = mantissa.front() == '-';
    if (negative) {
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (const char c : mantissa) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    // For 1234.5 the text is "1.2345e+03", which gives digits "12345" and scale 4.
    const int scale = exponent + 1;  // digits before the decimal point
    const int maxDigits = std::max(static_cast<int>(digits.size()), precision);
    std::string out = negative ? "-" : "";
    // With precision 7, 1e6 has scale 7 and stays "1000000", while 1e7 has scale 8 and becomes
    // "1E+07". A float such as 16777216 needs eight digits, which raises the limit to 8 and keeps
    // it plain. At the small end 0.0001 has scale -3 and is still plain.
    if (scale > maxDigits || scale < -3) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out;
    }
    if (scale <= 0) {
        // 0.0015 has digits "15" and scale -2, so two zeros go in before the digits.
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (scale >= static_cast<int>(digits.size())) {
        out += digits;
        out.append(static_cast<std::size_t>(scale) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(scale));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(scale));
    }
    return out;
}

}  // namespace

std::string FormatFloat(float value) {
    return Format(value, 7);
}

std::string FormatFloat(double value) {
    return Format(value, 15);
}

std::string FormatTime(std::int64_t microsecondsOfDay) {
    constexpr std::int64_t day = 24LL * 3600 * 1000000;
    // The remainder keeps the sign of its left operand, so a day is added and the remainder taken
    // again. An input of -1 becomes 23:59:59.999999.
    auto us = ((microsecondsOfDay % day) + day) % day;
    const auto hours = us / 3600000000LL;
    us %= 3600000000LL;
    const auto minutes = us / 60000000LL;
    us %= 60000000LL;
    const auto seconds = us / 1000000LL;
    us %= 1000000LL;
    return fmt::format("{:02}:{:02}:{:02}.{:06}", hours, minutes, seconds, us);
}

std::int32_t ParseInt32(std::string_view text) {
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars alone would take a prefix of digits and leave the rest unread.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        throw Engine::FormatError();
    }
    std::int64_t value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
        // The limit is one above the largest Int32 so that "-2147483648" can pass; the check after
        // the sign is applied rejects the positive form. Testing at each digit also keeps long
        // input from overflowing the 64-bit accumulator.
        if (value > 2147483648LL) {
            throw Engine::OutOfRangeError("Value was either too large or too small for an Int32.");
        }
    }
    value = negative ? -value : value;
    if (value > 2147483647LL) {
        throw Engine::OutOfRangeError("Value was either too large or too small for an Int32.");
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace Kavu::Platform::Text
