#pragma once

#include <string>
#include <typeindex>

#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Utils::Types {

// The readable type name of error data: a template's name followed by its arguments' friendly names in angle
// brackets, joined by ", ".
class TypeExtensions {
public:
    static std::string GetFriendlyName(std::type_index type) { return Platform::Text::TypeName(type); }

    template <class T>
    static std::string GetFriendlyName() {
        return Platform::Text::TypeName<T>();
    }
};

}  // namespace Kavu::Brask::Core::Utils::Types
