#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavu::Platform::Text {

// The game's default float text: the shortest digits that read back to the same value, in plain notation while
// the decimal exponent stays within the type's precision (7 digits for float, 15 for double) and above -5, else
// scientific with a signed two-digit exponent ("1E+07", "1.5E-05").
std::string FormatFloat(float value);
std::string FormatFloat(double value);

// "HH:mm:ss.ffffff" of a time of day given in microseconds since midnight.
std::string FormatTime(std::int64_t microsecondsOfDay);

// A decimal whole number: optional blanks, an optional sign, digits, optional blanks. Anything else throws
// Engine::FormatError; a number beyond the 32-bit range throws Engine::OutOfRangeError.
std::int32_t ParseInt32(std::string_view text);

}  // namespace Kavu::Platform::Text
