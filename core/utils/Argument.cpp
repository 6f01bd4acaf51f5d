/*
 * Holds the two guards that need no template. An absent number is rejected just like zero or a
 * negative one, and a string made only of blanks passes, since only its length counts.
 */
#include "core/utils/Argument.h"

namespace Kavu::Brask::Core::Utils {

void Argument::IsGreaterThanZero(std::optional<std::int32_t> argument, std::string_view argumentName) {
    // The has_value() test must come first, because dereferencing an empty optional is undefined;
    // 1 is the smallest value that passes.
    if (!argument.has_value() || *argument <= 0) {
        throw Logs::KavuException("Argument must be greater then zero")
            .SetData("argument", argument)
            .SetData("argumentName", argumentName);
    }
}

void Argument::IsNotNullOrEmpty(std::string_view argument, std::string_view argumentName) {
    if (argument.empty()) {
        throw Logs::KavuException("Argument cannot be null or empty").SetData("argumentName", argumentName);
    }
}

}  // namespace Kavu::Brask::Core::Utils
