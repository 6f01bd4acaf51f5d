#pragma once

#include <memory>
#include <type_traits>

namespace Kavu::Platform::Engine {

// The base of every service, component and scene object: all are made by std::make_shared, and a suspended
// member coroutine or a weak handler reaches its object through this base.
class Managed : public std::enable_shared_from_this<Managed> {
public:
    virtual ~Managed() = default;

protected:
    Managed() = default;
    Managed(const Managed&) = default;
    Managed& operator=(const Managed&) = default;
};

// Two pointers to one object compare equal here even when they point at different interfaces of it.
template <class A, class B>
bool SameObject(const A* a, const B* b) {
    if (a == nullptr || b == nullptr) {
        return a == nullptr && b == nullptr;
    }
    const void* left = nullptr;
    const void* right = nullptr;
    if constexpr (std::is_polymorphic_v<A>) {
        left = dynamic_cast<const void*>(a);
    } else {
        left = a;
    }
    if constexpr (std::is_polymorphic_v<B>) {
        right = dynamic_cast<const void*>(b);
    } else {
        right = b;
    }
    return left == right;
}

template <class A, class B>
bool SameObject(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b) {
    return SameObject(a.get(), b.get());
}

}  // namespace Kavu::Platform::Engine
