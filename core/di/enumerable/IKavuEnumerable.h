#pragma once

#include <memory>
#include <vector>

namespace Kavu::Brask::Core::DI::Enumerable {

// A fixed sequence of T, injected under this type; it adds nothing to walking the elements.
template <class T>
struct IKavuEnumerable {
    using const_iterator = typename std::vector<std::shared_ptr<T>>::const_iterator;

    virtual ~IKavuEnumerable() = default;

    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
};

}  // namespace Kavu::Brask::Core::DI::Enumerable
