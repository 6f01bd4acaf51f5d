#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace Kavu::Platform::Engine {

// A value built on first access, once. A factory that throws is not run again: its error is kept and rethrown on
// every access.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> factory) : _factory(std::move(factory)) {}

    const T& Value() {
        if (!_value && !_error) {
            auto factory = std::exchange(_factory, nullptr);
            try {
                _value.emplace(factory());
            } catch (...) {
                _error = std::current_exception();
            }
        }
        if (_error) {
            std::rethrow_exception(_error);
        }
        return *_value;
    }

    bool IsValueCreated() const { return _value.has_value(); }

private:
    std::function<T()> _factory;
    std::optional<T> _value;
    std::exception_ptr _error;
};

}  // namespace Kavu::Platform::Engine
