#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/di/IResolver.h"
#include "platform/di/TypeId.h"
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

    // A type this table knows only by its declaration, so that a table can be written before a later part of the
    // game defines the type: it resolves what the container registered as that type (exposed as itself).
    template <class T>
    static Impl Declared() {
        return Impl(std::type_index(typeid(Text::TypeTag<T>)), &ResolveDeclared<T>, true);
    }

    std::type_index Type() const { return _type; }
    std::string Name() const { return Unwrap(Text::TypeName(_type), "TypeTag<"); }
    std::string FullName() const { return Unwrap(Text::FullTypeName(_type), "Kavu.Platform.Text.TypeTag<"); }

    std::shared_ptr<Engine::Managed> Resolve(IResolver& resolver) const { return _resolve(resolver); }

    friend bool operator==(const Impl& a, const Impl& b) { return a._type == b._type; }

private:
    using Resolver = std::shared_ptr<Engine::Managed> (*)(IResolver&);

    Impl(std::type_index type, Resolver resolve, bool declared = false)
        : _type(type), _resolve(resolve), _declared(declared) {}

    std::string Unwrap(std::string name, std::string_view prefix) const {
        if (_declared && name.rfind(prefix, 0) == 0 && !name.empty() && name.back() == '>') {
            return name.substr(prefix.size(), name.size() - prefix.size() - 1);
        }
        return name;
    }

    template <class T>
    static std::shared_ptr<Engine::Managed> ResolveDeclared(IResolver& resolver) {
        // The registration's token is exposed as the cast to Managed already.
        auto object = resolver.ResolveObject(TypeId::Of<Text::TypeTag<T>>());
        auto* managed = static_cast<Engine::Managed*>(object.get());
        return std::shared_ptr<Engine::Managed>(std::move(object), managed);
    }

    template <class T>
    static std::shared_ptr<Engine::Managed> ResolveAs(IResolver& resolver) {
        return resolver.Resolve<T>();
    }

    std::type_index _type;
    Resolver _resolve;
    bool _declared;
};

}  // namespace Kavu::Platform::DI
