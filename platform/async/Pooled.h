#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/StatePool.h"

namespace Kavu::Platform::Async {

// A standard allocator over the state pool, for what a step of a loop makes and drops as often as its tasks (a
// race and its lists, a step's cancellation, an interval read per candidate): once the pool has grown to the
// peak, making them again allocates nothing. Their lifetimes stay those of the shared pointers and lists they
// are held by; only where the memory comes from changes.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pool blocks have the default alignment");
        return static_cast<T*>(Detail::StatePool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* pointer, std::size_t count) noexcept { Detail::StatePool::Free(pointer, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

// std::make_shared with the object and its counts in one pooled block.
template <class T, class... A>
std::shared_ptr<T> MakePooled(A&&... arguments) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<A>(arguments)...);
}

}  // namespace Kavu::Platform::Async
