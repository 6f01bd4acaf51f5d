#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Kavu::Platform::DI {

// The resolving side of a container. Its origin is the text of the scope that built it, beginning with the
// scope's scene-object name and a blank; empty when no scope built it.
struct IResolver {
    virtual ~IResolver() = default;

    virtual std::string OriginText() const = 0;

    // The last registration of T in the nearest container (this one, then its parents) that has one. Throws
    // ContainerError when there is none, on a cycle, after disposal, or when building the object fails.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveObject(std::type_index(typeid(T))));
    }

    // Every registration of T of the nearest container that has any, in registration order; parents' are not
    // merged in. Empty when no container has one.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> result;
        for (auto& object : ResolveAllObjects(std::type_index(typeid(T)))) {
            result.push_back(std::static_pointer_cast<T>(std::move(object)));
        }
        return result;
    }

    // A registered value (a reader, a factory function), made once per resolving container.
    template <class V>
    V ResolveValue() {
        return *std::static_pointer_cast<V>(ResolveValueObject(std::type_index(typeid(V))));
    }

    // The erased forms: each pointer points at the object seen as the requested type.
    virtual std::shared_ptr<void> ResolveObject(std::type_index type) = 0;
    virtual std::vector<std::shared_ptr<void>> ResolveAllObjects(std::type_index type) = 0;
    virtual std::shared_ptr<void> ResolveValueObject(std::type_index type) = 0;
};

}  // namespace Kavu::Platform::DI
