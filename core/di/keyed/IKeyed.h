#pragma once

namespace Kavu::Brask::Core::DI::Keyed {

// A member of an open set that declares the one key it serves.
template <class TKey>
struct IKeyed {
    virtual ~IKeyed() = default;

    virtual TKey Key() const = 0;
};

}  // namespace Kavu::Brask::Core::DI::Keyed
