/*
 * Checks inputs for presence, content, sign and type relations before the caller goes on to use
 * them. The overloads for collections come in pairs: the pointer form rejects null and then hands
 * the collection to the reference form, so the rule itself is written once. Presence of single
 * values and of elements is decided in one place, IsPresent().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/utils/logs/KavuException.h"
#include "platform/text/ToText.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Utils {

// Keeps strings out of the collection overloads. A std::string or a literal is a range too, but it
// converts to std::string_view and so goes to the text overload.
template <class R>
concept NonTextRange = std::ranges::range<R> && !std::is_convertible_v<const R&, std::string_view>;

// The guards that constructors and operations call on their inputs; each throws a KavuException with its own
// message and data, in the order given, and changes nothing.
class Argument {
public:
    // Any pointer-like value (shared_ptr, raw pointer, std::function, optional). A missing origin reads "".
    template <class T>
    static void IsNotNull(const T& argument, std::string_view argumentName, std::string_view origin = {}) {
        if (!IsPresent(argument)) {
            throw Logs::KavuException("Argument cannot be null")
                .SetData("argumentName", argumentName)
                .SetData("origin", origin);
        }
    }

    static void IsGreaterThanZero(std::optional<std::int32_t> argument, std::string_view argumentName);

    static void IsNotNullOrEmpty(std::string_view argument, std::string_view argumentName);

    // A sized collection must not be empty; a lazily produced sequence passes whatever it would yield.
    template <NonTextRange R>
    static void IsNotNullOrEmpty(const R& argument, std::string_view argumentName) {
        // Only a range whose size is known is tested, because finding out whether another one is
        // empty could start producing its elements.
        if constexpr (std::ranges::sized_range<const R>) {
            if (std::ranges::size(argument) == 0) {
                throw Logs::KavuException("Argument cannot be null or empty")
                    .SetData("argument", Platform::Text::ToText(argument))
                    .SetData("argumentName", argumentName);
            }
        }
    }

    template <NonTextRange R>
    static void IsNotNullOrEmpty(const R* argument, std::string_view argumentName) {
        if (argument == nullptr) {
            // Stores an empty "argument" so that a null collection carries the same keys as an
            // empty one.
            throw Logs::KavuException("Argument cannot be null or empty")
                .SetData("argument", std::string())
                .SetData("argumentName", argumentName);
        }
        IsNotNullOrEmpty(*argument, argumentName);
    }

    // An empty collection passes, since there is no element to reject; pair this with
    // IsNotNullOrEmpty() where content is required.
    template <NonTextRange R>
    static void HasNoNullElements(const R& argument, std::string_view argumentName) {
        for (const auto& element : argument) {
            if (!IsPresent(element)) {
                throw Logs::KavuException("Argument cannot contain null elements")
                    .SetData("argumentName", argumentName);
            }
        }
    }

    template <NonTextRange R>
    static void HasNoNullElements(const R* argument, std::string_view argumentName) {
        if (argument == nullptr) {
            // A null collection gets its own message here, so it can be told apart from a
            // collection with a null element.
            throw Logs::KavuException("Argument cannot be null").SetData("argumentName", argumentName);
        }
        HasNoNullElements(*argument, argumentName);
    }

    // Both types are deduced from the tags, so neither has to be written as a template argument.
    template <class TInterface, class TClass>
    static void ImplementsInterface(Platform::Text::TypeTag<TInterface>, Platform::Text::TypeTag<TClass>) {
        // An ordinary if, not a static_assert: a mismatch compiles and throws when the call runs.
        // Pointer conversion needs a public, unambiguous base, so a private one counts as not
        // implemented; a type does pass as its own interface.
        if (!std::is_convertible_v<TClass*, TInterface*>) {
            throw Logs::KavuException("Type does not implement interface")
                .SetData("classType", Platform::Text::FullTypeName<TClass>())
                .SetData("interfaceType", Platform::Text::FullTypeName<TInterface>());
        }
    }

    // Here the interface is named explicitly and only the class comes from a tag. The data keys
    // also differ from the two-tag form: "type" and "interface" instead of "classType" and
    // "interfaceType".
    template <class TInterface, class TType>
    static void ImplementsInterface(Platform::Text::TypeTag<TType>) {
        if (!std::is_convertible_v<TType*, TInterface*>) {
            throw Logs::KavuException("Type does not implement interface")
                .SetData("type", Platform::Text::FullTypeName<TType>())
                .SetData("interface", Platform::Text::FullTypeName<TInterface>());
        }
    }

private:
    template <class T>
    static bool IsPresent(const T& value) {
        // has_value() is asked before the bool conversion, and only the outer layer counts: an
        // optional holding false or a null pointer is present. A type that offers neither test,
        // such as std::string, is always present.
        if constexpr (requires { value.has_value(); }) {
            return value.has_value();
        } else if constexpr (requires { static_cast<bool>(value); }) {
            return static_cast<bool>(value);
        } else {
            return true;
        }
    }
};

}  // namespace Kavu::Brask::Core::Utils
