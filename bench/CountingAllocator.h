#pragma once

#include <cstdint>

namespace Kavu::Bench {

// Heap allocations made by the process so far: the executable that links CountingAllocator.cpp replaces the
// global operator new and delete with counting ones.
std::uint64_t Allocations();

}  // namespace Kavu::Bench
