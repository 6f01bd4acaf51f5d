#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/di/IDisposable.h"
#include "platform/di/Lifetime.h"
#include "platform/di/List.h"
#include "platform/di/TypeId.h"

namespace Kavu::Platform::DI {

class Container;

namespace Detail {

using ErasedPtr = std::shared_ptr<void>;
// Turns the address of the concrete object into its address as one of its exposed types. A plain pointer, so that
// the resolution makes the one shared pointer it returns and copies no other.
using Caster = void* (*)(void* concrete);

struct Exposure {
    TypeId type;
    Caster caster;
};

template <class T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces;
};

template <class T>
concept DeclaresBases = requires {
    typename T::Bases;
};

template <class T>
concept DeclaresInject = requires {
    typename T::Inject;
};

template <class T, class I>
void* CastTo(void* concrete) {
    return static_cast<I*>(static_cast<T*>(concrete));
}

inline void* Identity(void* concrete) {
    return concrete;
}

inline void AddUnique(std::vector<Exposure>& exposures, Exposure exposure) {
    for (const auto& existing : exposures) {
        if (existing.type == exposure.type) {
            return;
        }
    }
    exposures.push_back(exposure);
}

template <class T, class... I>
void AddClosure(std::vector<Exposure>& exposures, List<I...>);

template <class T, class I>
void AddWithBases(std::vector<Exposure>& exposures) {
    static_assert(std::is_convertible_v<T*, I*>, "an exposed type must be a public base of the registered type");
    AddUnique(exposures, Exposure{TypeId::Of<I>(), &CastTo<T, I>});
    if constexpr (DeclaresBases<I>) {
        AddClosure<T>(exposures, typename I::Bases{});
    }
}

template <class T, class... I>
void AddClosure(std::vector<Exposure>& exposures, List<I...>) {
    (AddWithBases<T, I>(exposures), ...);
}

// One registration: how its object is made, what it is exposed as, and where its single object lives.
struct Registration {
    enum class Kind { Object, Value };

    Kind kind = Kind::Object;
    TypeId type = TypeId::Of<void>();
    std::string typeName;
    Lifetime lifetime = Lifetime::Transient;
    // Makes the concrete object; `building` is the container whose registrations its dependencies come from.
    std::function<ErasedPtr(Container& building)> make;
    // Component registrations find their object when the container builds and inject it at the end of the build.
    std::function<ErasedPtr(Container& building)> find;
    std::function<void(Container& building, const ErasedPtr& object)> inject;
    // Null when the type is no IDisposable; instances and found components are never disposed.
    IDisposable* (*asDisposable)(const ErasedPtr&) = nullptr;
    std::vector<Exposure> exposures;
    // How a table that names the type only by a declaration (Impl::Declared) reaches it: the type's token and the
    // cast to Managed. Offered while the registration is exposed as its own type.
    std::optional<Exposure> token;
    // A given instance, a found component, or the singleton once built.
    ErasedPtr object;
    bool hasObject = false;
};

template <class T>
IDisposable* AsDisposable(const ErasedPtr& concrete) {
    return static_cast<T*>(concrete.get());
}

}  // namespace Detail

// Chooses what a registration is resolvable as; the calls combine. With none, the registration is exposed as its
// own type.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(std::shared_ptr<Detail::Registration> registration)
        : _registration(std::move(registration)) {}

    RegistrationBuilder& AsSelf() {
        Detail::AddUnique(_registration->exposures, Detail::Exposure{TypeId::Of<T>(), &Detail::Identity});
        return *this;
    }

    // The closure of T::Interfaces and of every listed interface's Bases.
    RegistrationBuilder& AsInterfaces() {
        static_assert(Detail::DeclaresInterfaces<T>, "AsInterfaces() needs `using Interfaces = List<...>` on T");
        Detail::AddClosure<T>(_registration->exposures, typename T::Interfaces{});
        return *this;
    }

    template <class... I>
    RegistrationBuilder& As() {
        (AddOne<I>(), ...);
        return *this;
    }

private:
    template <class I>
    void AddOne() {
        static_assert(std::is_convertible_v<T*, I*>, "As<I>() needs I to be a public base of T");
        Detail::AddUnique(_registration->exposures, Detail::Exposure{TypeId::Of<I>(), &Detail::CastTo<T, I>});
    }

    std::shared_ptr<Detail::Registration> _registration;
};

}  // namespace Kavu::Platform::DI
