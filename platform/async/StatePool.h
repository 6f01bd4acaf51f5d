#pragma once

#include <cstddef>
#include <new>

namespace Kavu::Platform::Async::Detail {

#if defined(__SANITIZE_ADDRESS__)
#define KAVU_ASYNC_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAVU_ASYNC_POOL 0
#endif
#endif
#ifndef KAVU_ASYNC_POOL
#define KAVU_ASYNC_POOL 1
#endif

// Task states, waits, completion sources and coroutine frames come and go every frame, so a freed block goes on a
// free list of its size class and the next block of that size takes it: no allocation once the peak number of
// live blocks has been reached, and blocks are never given back. A frame above the largest class (a long body
// with many locals, made once rather than every frame) comes from the heap. Under AddressSanitizer the pool is off, so
// that a use after free is caught and LeakSanitizer sees each leaked state. Like the engine, it is used from one
// thread.
class StatePool {
public:
    static void* Allocate(std::size_t size) {
#if KAVU_ASYNC_POOL
        const auto index = ClassOf(size);
        if (index < ClassCount) {
            if (auto* block = heads[index]) {
                heads[index] = block->next;
                return block;
            }
            return ::operator new((index + 1) * Grain);
        }
#endif
        return ::operator new(size);
    }

    static void Free(void* pointer, std::size_t size) noexcept {
#if KAVU_ASYNC_POOL
        const auto index = ClassOf(size);
        if (index < ClassCount) {
            auto* block = static_cast<Block*>(pointer);
            block->next = heads[index];
            heads[index] = block;
            return;
        }
#else
        (void)size;
#endif
        ::operator delete(pointer);
    }

private:
    struct Block {
        Block* next;
    };
    static constexpr std::size_t Grain = 32;
    static constexpr std::size_t ClassCount = 32;
    static constexpr std::size_t ClassOf(std::size_t size) {
        return (size - 1) / Grain;
    }

    static inline Block* heads[ClassCount] = {};
};

}  // namespace Kavu::Platform::Async::Detail
