#pragma once

#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Kavu::Platform::DI {

namespace Detail {

struct TypeRecord {
    const std::type_info& info;
};

// One record per type in the whole program: an inline variable has a single address across translation units.
template <class T>
inline constexpr TypeRecord TypeRecordOf{typeid(T)};

}  // namespace Detail

// The container's key for a type: the address of a static record of its own. Comparing and hashing it is one
// pointer, where a std::type_index compares and hashes the mangled name. A type known only by its declaration is
// keyed through Text::TypeTag<T>, whose record exists without T's definition (typeid needs a complete type).
class TypeId {
public:
    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&Detail::TypeRecordOf<std::remove_cv_t<T>>);
    }

    // For names in messages, never for lookups.
    std::type_index Index() const { return std::type_index(_record->info); }
    const void* Key() const { return _record; }

    friend constexpr bool operator==(TypeId a, TypeId b) { return a._record == b._record; }

private:
    constexpr explicit TypeId(const Detail::TypeRecord* record) : _record(record) {}

    const Detail::TypeRecord* _record;
};

}  // namespace Kavu::Platform::DI
