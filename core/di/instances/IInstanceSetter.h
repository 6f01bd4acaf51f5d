#pragma once

#include <memory>

namespace Kavu::Brask::Core::DI::Instances {

// Publishes a scope's run-time object; an empty pointer empties the place again.
template <class T>
struct IInstanceSetter {
    virtual ~IInstanceSetter() = default;

    virtual void Set(std::shared_ptr<T> instance) = 0;
    virtual void SetReached(std::shared_ptr<T> instance) = 0;
};

}  // namespace Kavu::Brask::Core::DI::Instances
