/*
 * Checks a record against the limits table in row order and stops at the first violation.
 */
#include "app/progresses/ProgressLimits.h"

#include <fmt/format.h>

namespace Kavu::Brask::Application::Progresses {

std::optional<std::string> FindOutOfLimits(const IGameProgress& progress) {
    for (const auto& limit : ProgressLimits) {
        const auto value = limit.read(progress);
        // Both ends are allowed: a MusicVolume of 100 passes, 101 is reported.
        if (value < limit.min || value > limit.max) {
            return fmt::format("{} is out of range ({}; {} to {})", limit.name, value, limit.min, limit.max);
        }
    }
    return std::nullopt;
}

}  // namespace Kavu::Brask::Application::Progresses
