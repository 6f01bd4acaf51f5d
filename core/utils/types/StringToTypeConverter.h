/*
 * Turns text into a member of a listed enum, and reports text that matches none as a KavuException
 * carrying the source text and the enum's type name.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/utils/Argument.h"
#include "core/utils/logs/KavuException.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Utils::Types {

class StringToTypeConverter {
public:
    // The member named exactly (letter case included) by `source`, or the member's number.
    template <Platform::Text::ListedEnum T>
    static T ToEnum(std::string_view source) {
        // Runs before the parse, so the argument check sees the text first.
        Argument::IsNotNullOrEmpty(source, "source");
        T value{};
        // A failed parse throws, so the value-initialised `value` is never returned in place of a
        // real match.
        if (!Platform::Text::TryParseEnum(source, value)) {
            throw Logs::KavuException("Cannot convert string to enum")
                .SetData("source", source)
                .SetData("T", Platform::Text::TypeName<T>())
                .SetData("InnerException", "Requested value '" + std::string(source) + "' was not found.");
        }
        return value;
    }
};

}  // namespace Kavu::Brask::Core::Utils::Types
