#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/di/IResolver.h"
#include "platform/engine/Managed.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::DI {

// An implementation named by a table (a by-key factory's row): its names and how to resolve it. The resolved
// object is handed over as Managed, so the table's user converts it to its own item interface with a checked cast.
class Impl {
public:
    template <class T>
    static Impl Of() {
        static_assert(std::is_base_of_v<Engine::Managed, T>, "a table names Managed implementations");
        return Impl(std::type_index(typeid(T)), &ResolveAs<T>);
    }

    std::type_index Type() const { return _type; }
    std::string Name() const { return Text::TypeName(_type); }
    std::string FullName() const { return Text::FullTypeName(_type); }

    std::shared_ptr<Engine::Managed> Resolve(IResolver& resolver) const { return _resolve(resolver); }

    friend bool operator==(const Impl& a, const Impl& b) { return a._type == b._type; }

private:
    using Resolver = std::shared_ptr<Engine::Managed> (*)(IResolver&);

    Impl(std::type_index type, Resolver resolve) : _type(type), _resolve(resolve) {}

    template <class T>
    static std::shared_ptr<Engine::Managed> ResolveAs(IResolver& resolver) {
        return resolver.Resolve<T>();
    }

    std::type_index _type;
    Resolver _resolve;
};

}  // namespace Kavu::Platform::DI
