#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Kavu::Brask::Core::DI::Instances {

// Reads the current instance of a slot at the moment of the call, reporting an empty place instead of failing.
template <class T>
class TryFunc {
public:
    // `func` returns an empty pointer for an empty place.
    explicit TryFunc(std::function<std::shared_ptr<T>()> func) : _func(std::move(func)) {}

    bool TryCreate(std::shared_ptr<T>& result) const {
        result = _func();
        return result != nullptr;
    }

private:
    std::function<std::shared_ptr<T>()> _func;
};

}  // namespace Kavu::Brask::Core::DI::Instances
