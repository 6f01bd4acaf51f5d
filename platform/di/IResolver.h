#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/TypeId.h"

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
        return Typed<T>(ResolveObject(TypeId::Of<T>()));
    }

    // Every registration of T of the nearest container that has any, in registration order; parents' are not
    // merged in. Empty when no container has one.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        auto objects = ResolveAllObjects(TypeId::Of<T>());
        std::vector<std::shared_ptr<T>> result;
        result.reserve(objects.size());
        for (auto& object : objects) {
            result.push_back(Typed<T>(std::move(object)));
        }
        return result;
    }

    // A registered value (a reader, a factory function), made once per resolving container.
    template <class V>
    V ResolveValue() {
        return *static_cast<V*>(ResolveValueObject(TypeId::Of<V>()).get());
    }

    // The erased forms: each pointer points at the object seen as the requested type.
    virtual std::shared_ptr<void> ResolveObject(TypeId type) = 0;
    virtual std::vector<std::shared_ptr<void>> ResolveAllObjects(TypeId type) = 0;
    virtual std::shared_ptr<void> ResolveValueObject(TypeId type) = 0;

private:
    // Moved, not copied: the erased pointer already points at the T.
    template <class T>
    static std::shared_ptr<T> Typed(std::shared_ptr<void>&& object) {
        auto* typed = static_cast<T*>(object.get());
        return std::shared_ptr<T>(std::move(object), typed);
    }
};

}  // namespace Kavu::Platform::DI
