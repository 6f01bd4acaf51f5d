#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Kavu::Platform::DI {

// The plain reader callable: takes nothing and returns a T, read at the moment of the call. Registered and
// injected as a value of its own type per T. Create() is the same call under a name.
template <class T>
class Func {
public:
    Func() = default;
    explicit Func(std::function<std::shared_ptr<T>()> func) : _func(std::move(func)) {}

    std::shared_ptr<T> operator()() const { return _func(); }
    std::shared_ptr<T> Create() const { return _func(); }

    explicit operator bool() const { return static_cast<bool>(_func); }

private:
    std::function<std::shared_ptr<T>()> _func;
};

}  // namespace Kavu::Platform::DI
