/*
 * Finds the TV station of a playthrough by a linear search of the header's table.
 */
#include "scenes/safe_spaces/tv_sets/PlaythroughTvStations.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

TvStationKind GetTvStationKind(Application::Episodes::Playthrough::Playthrough playthrough) {
    for (const auto& row : PlaythroughTvStations) {
        if (row.playthrough == playthrough) {
            // None is a valid answer here, as for TutorialComplete, and does not mean that no row
            // matched.
            return row.tvStationKind;
        }
    }
    throw Core::Utils::Logs::KavuException("Cannot determine TV station kind for playthrough")
        .SetData("playthrough", playthrough);
}

}  // namespace Kavu::Brask::SafeSpaces::TvSets
