#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Kavu::Platform::Text {

// Readable names of C++ types: demangled, template arguments named the same way, standard-library default
// arguments dropped (std::vector<std::string> reads "vector<string>"). The friendly name keeps the last segment
// of every qualified name; the full name joins namespaces with dots ("Kavu.Brask.Core.Utils.Logs.KavuException").
std::string TypeName(std::type_index type);
std::string FullTypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

template <class T>
std::string FullTypeName() {
    return FullTypeName(std::type_index(typeid(T)));
}

// A type passed as a value, where the game passes type objects around.
template <class T>
struct TypeTag {
    using Type = T;
};

template <class T>
inline constexpr TypeTag<T> TypeOf{};

}  // namespace Kavu::Platform::Text
