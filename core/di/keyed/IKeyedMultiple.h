#pragma once

#include <vector>

namespace Kavu::Brask::Core::DI::Keyed {

// A member of an open set that declares every key it serves.
template <class TKey>
struct IKeyedMultiple {
    virtual ~IKeyedMultiple() = default;

    virtual std::vector<TKey> Keys() const = 0;
};

}  // namespace Kavu::Brask::Core::DI::Keyed
