#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/Errors.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Utils::Types {

// The text of the runtime's invalid-cast error.
inline std::string InvalidCastText(std::type_index actual, std::type_index target) {
    return fmt::format("Unable to cast object of type '{}' to type '{}'.", Platform::Text::FullTypeName(actual),
                       Platform::Text::FullTypeName(target));
}

// The object as a T, or the runtime's invalid-cast error naming both types; an absent object is no T either.
template <class T, class U>
std::shared_ptr<T> CheckedCast(const std::shared_ptr<U>& value) {
    if (!value) {
        throw Platform::Engine::InvalidCastError(
            fmt::format("Unable to cast a null object to type '{}'.", Platform::Text::FullTypeName<T>()));
    }
    auto converted = std::dynamic_pointer_cast<T>(value);
    if (!converted) {
        const auto& object = *value;
        throw Platform::Engine::InvalidCastError(
            InvalidCastText(std::type_index(typeid(object)), std::type_index(typeid(T))));
    }
    return converted;
}

}  // namespace Kavu::Brask::Core::Utils::Types
