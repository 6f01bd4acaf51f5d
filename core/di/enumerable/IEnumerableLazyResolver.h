/*
 * Lets a consumer fetch the T objects when it calls Resolve, not at construction.
 */
#pragma once

#include <memory>
#include <vector>

namespace Kavu::Brask::Core::DI::Enumerable {

template <class T>
struct IEnumerableLazyResolver {
    virtual ~IEnumerableLazyResolver() = default;

    virtual std::vector<std::shared_ptr<T>> Resolve() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Enumerable
