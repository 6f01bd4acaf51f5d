/*
 * Lets code request a T through Create() without depending on its construction.
 */
#pragma once

#include <memory>

namespace Kavu::Brask::Core::Factories {

template <class T>
struct IKavuFactory {
    virtual ~IKavuFactory() = default;

    virtual std::shared_ptr<T> Create() = 0;
};

}  // namespace Kavu::Brask::Core::Factories
