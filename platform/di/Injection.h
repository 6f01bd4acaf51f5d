/*
 * Creates objects and fills in existing ones by resolving a declared list of parameter types,
 * T::Inject, from a container. ResolveArguments turns the list into a tuple, with ResolveArgument
 * choosing the container call for each type. MakeInjected hands that tuple to a constructor
 * through MakeFrom, while InjectInto hands it to Construct on an object that is already there.
 * Both check the list at compile time, so a list that does not fit stops the build.
 */
#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/di/Container.h"
#include "platform/di/List.h"
#include "platform/di/Registration.h"

namespace Kavu::Platform::DI {

namespace Detail {

template <class X>
struct SharedElement {
    static constexpr bool Is = false;
};

template <class X>
struct SharedElement<std::shared_ptr<X>> {
    static constexpr bool Is = true;
    using Type = X;
};

template <class X>
struct SharedVectorElement {
    static constexpr bool Is = false;
};

// Matches only a vector of shared pointers: std::vector<std::shared_ptr<Foo>> gives Type Foo and
// so ResolveAll<Foo>, while std::vector<int> falls through to ResolveValue.
template <class X>
struct SharedVectorElement<std::vector<std::shared_ptr<X>>> {
    static constexpr bool Is = true;
    using Type = X;
};

// One declared parameter, resolved from the building container.
template <class A>
std::remove_cvref_t<A> ResolveArgument(Container& building) {
    using D = std::remove_cvref_t<A>;
    // The exact types come first because shared_ptr<IResolver> and shared_ptr<ContainerScope> also
    // match SharedElement; tested later, they would go through Resolve like any registered type.
    if constexpr (std::is_same_v<D, std::shared_ptr<IResolver>>) {
        return building.Self();
    } else if constexpr (std::is_same_v<D, std::shared_ptr<ContainerScope>>) {
        return building.RequireScope();
    } else if constexpr (std::is_same_v<D, Async::CancellationToken>) {
        return building.Token();
    } else if constexpr (SharedElement<D>::Is) {
        return building.Resolve<typename SharedElement<D>::Type>();
    } else if constexpr (SharedVectorElement<D>::Is) {
        return building.ResolveAll<typename SharedVectorElement<D>::Type>();
    } else {
        return building.ResolveValue<D>();
    }
}

// Braced initialisation resolves the parameters left to right, so build order (and disposal order) is fixed.
template <class... A>
std::tuple<std::remove_cvref_t<A>...> ResolveArguments(Container& building, Args<A...>) {
    return std::tuple<std::remove_cvref_t<A>...>{ResolveArgument<A>(building)...};
}

template <class T, class... A>
constexpr bool ConstructibleFrom(Args<A...>) {
    return std::is_constructible_v<T, A...>;
}

template <class T, class... A>
constexpr bool ConstructAccepts(Args<A...>) {
    return requires(T & object, A && ... arguments) {
        object.Construct(std::forward<A>(arguments)...);
    };
}

template <class T, class Resolved, std::size_t... I>
std::shared_ptr<T> MakeFrom(Resolved&& arguments, std::index_sequence<I...>) {
    // Each std::get takes a different element out of the tuple, so the repeated std::move never
    // moves one argument twice.
    return std::make_shared<T>(std::get<I>(std::move(arguments))...);
}

template <class T>
std::shared_ptr<T> MakeInjected(Container& building) {
    if constexpr (DeclaresInject<T>) {
        static_assert(ConstructibleFrom<T>(typename T::Inject{}),
                      "T::Inject must name the parameter types of a constructor of T");
        auto arguments = ResolveArguments(building, typename T::Inject{});
        return MakeFrom<T>(std::move(arguments), std::make_index_sequence<std::tuple_size_v<decltype(arguments)>>{});
    } else {
        static_assert(std::is_default_constructible_v<T>, "a type without Inject is default-made");
        return std::make_shared<T>();
    }
}

}  // namespace Detail

// Calls object.Construct(...) with T::Inject resolved from `container`; a type without Inject is left alone.
template <class T>
void InjectInto(Container& container, T& object) {
    if constexpr (Detail::DeclaresInject<T>) {
        static_assert(Detail::ConstructAccepts<T>(typename T::Inject{}),
                      "T::Inject must name the parameter types of T::Construct");
        // The tuple is a temporary that dies when this statement ends. A Construct that takes a
        // parameter by reference must copy or move it to keep it.
        std::apply([&object](auto&&... arguments) { object.Construct(std::move(arguments)...); },
                   Detail::ResolveArguments(container, typename T::Inject{}));
    }
}

}  // namespace Kavu::Platform::DI
