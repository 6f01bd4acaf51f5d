#pragma once

#include <cstdint>

namespace Kavu::Platform::Engine {

// What WallClock::TimeOfDay() reads: the machine's local time in the host, noon in tests, so that no test depends
// on when it runs.
class WallClockSource {
public:
    explicit WallClockSource(bool local) : _local(local) {}

    // Microseconds since midnight.
    std::int64_t TimeOfDay() const;

private:
    bool _local;
};

}  // namespace Kavu::Platform::Engine
