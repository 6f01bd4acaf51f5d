/*
 * Merges exposures into a registration, one per type. Each push is visible to the next scan, so
 * repeats within the given span are dropped as well.
 */
#include "platform/di/Registration.h"

#include <algorithm>

namespace Kavu::Platform::DI::Detail {

void AddExposures(Registration& registration, std::span<const Exposure> exposures) {
    for (const auto& exposure : exposures) {
        const bool known = std::any_of(registration.exposures.begin(), registration.exposures.end(),
                                       [&](const Exposure& existing) { return existing.type == exposure.type; });
        if (!known) {
            registration.exposures.push_back(exposure);
        }
    }
}

}  // namespace Kavu::Platform::DI::Detail
