/*
 * Turns the system clock's local hour, minute and second into a microsecond count, or returns a
 * fixed 43,200,000,000.
 */
#include "platform/engine/WallClockSource.h"

#include <chrono>
#include <ctime>

namespace Kavu::Platform::Engine {

std::int64_t WallClockSource::TimeOfDay() const {
    if (!_local) {
        return 12LL * 3600 * 1000000;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taken from the same reading as the seconds, so both parts describe one instant.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    return ((local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec) * 1000000LL + micros;
}

}  // namespace Kavu::Platform::Engine
