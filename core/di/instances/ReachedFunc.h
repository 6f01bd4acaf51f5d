#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Kavu::Brask::Core::DI::Instances {

// Reads the reached instance of a slot at the moment of the call.
template <class T>
class ReachedFunc {
public:
    explicit ReachedFunc(std::function<std::shared_ptr<T>()> func) : _func(std::move(func)) {}

    std::shared_ptr<T> Create() const { return _func(); }

private:
    std::function<std::shared_ptr<T>()> _func;
};

}  // namespace Kavu::Brask::Core::DI::Instances
