#pragma once

#include <cstdint>

namespace Kavu::Bench {

// Heap allocations made through the global operator new since the program started.
std::uint64_t AllocationCount();

}  // namespace Kavu::Bench
