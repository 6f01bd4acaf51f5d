#pragma once

#include <memory>

namespace Kavu::Brask::Core::Factories::ByKey {

// Creates the implementation of T that belongs to an enumeration key.
template <class TKey, class T>
struct IByKeyFactory {
    virtual ~IByKeyFactory() = default;

    virtual std::shared_ptr<T> Create(TKey key) = 0;
    virtual bool TryCreate(TKey key, std::shared_ptr<T>& implementation) = 0;
};

}  // namespace Kavu::Brask::Core::Factories::ByKey
