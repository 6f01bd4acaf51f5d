#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

std::uint64_t allocations = 0;

}  // namespace

namespace Kavu::Bench {

std::uint64_t AllocationCount() {
    return allocations;
}

}  // namespace Kavu::Bench

// The program's global allocation functions, counting each allocation; the other forms of new end here too.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
