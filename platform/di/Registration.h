#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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

template <class L>
struct ClosureOf;

template <class A, class B>
struct Joined;

template <class... A, class... B>
struct Joined<List<A...>, List<B...>> {
    using Type = List<A..., B...>;
};

// An exposed type followed by the closure of its Bases, depth first.
template <class I>
struct WithBases {
    using Type = List<I>;
};

template <DeclaresBases I>
struct WithBases<I> {
    using Type = typename Joined<List<I>, typename ClosureOf<typename I::Bases>::Type>::Type;
};

template <>
struct ClosureOf<List<>> {
    using Type = List<>;
};

template <class I, class... Rest>
struct ClosureOf<List<I, Rest...>> {
    using Type = typename Joined<typename WithBases<I>::Type, typename ClosureOf<List<Rest...>>::Type>::Type;
};

template <class T, class... I>
consteval bool ArePublicBases(List<I...>) {
    return (std::is_convertible_v<T*, I*> && ...);
}

// The exposures of T as each listed type, in list order: constants, so that exposing a registration is one call
// that is the same for every type (duplicates are dropped there, the first kept).
template <class T, class L>
inline constexpr std::array<Exposure, 0> ExposuresAs{};

template <class T, class... I>
inline constexpr std::array<Exposure, sizeof...(I)> ExposuresAs<T, List<I...>>{
    {Exposure{TypeId::Of<I>(), &CastTo<T, I>}...}};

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

// Adds each exposure the registration does not have yet, in order.
void AddExposures(Registration& registration, std::span<const Exposure> exposures);

}  // namespace Detail

// Chooses what a registration is resolvable as; the calls combine. With none, the registration is exposed as its
// own type.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(std::shared_ptr<Detail::Registration> registration)
        : _registration(std::move(registration)) {}

    RegistrationBuilder& AsSelf() {
        static constexpr Detail::Exposure self{TypeId::Of<T>(), &Detail::Identity};
        Detail::AddExposures(*_registration, {&self, 1});
        return *this;
    }

    // The closure of T::Interfaces and of every listed interface's Bases.
    RegistrationBuilder& AsInterfaces() {
        static_assert(Detail::DeclaresInterfaces<T>, "AsInterfaces() needs `using Interfaces = List<...>` on T");
        using Closure = typename Detail::ClosureOf<typename T::Interfaces>::Type;
        static_assert(Detail::ArePublicBases<T>(Closure{}),
                      "an exposed type must be a public base of the registered type");
        Detail::AddExposures(*_registration, Detail::ExposuresAs<T, Closure>);
        return *this;
    }

    template <class... I>
    RegistrationBuilder& As() {
        static_assert(Detail::ArePublicBases<T>(List<I...>{}), "As<I>() needs I to be a public base of T");
        Detail::AddExposures(*_registration, Detail::ExposuresAs<T, List<I...>>);
        return *this;
    }

private:
    std::shared_ptr<Detail::Registration> _registration;
};

}  // namespace Kavu::Platform::DI
