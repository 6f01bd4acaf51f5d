#pragma once

#include <array>

#include "app/episodes/playthrough/Playthrough.h"
#include "scenes/safe_spaces/tv_sets/TvStationKind.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

// The station of each playthrough, for the set's actual station and for a story scene's opening.
struct PlaythroughTvStation {
    Application::Episodes::Playthrough::Playthrough playthrough;
    TvStationKind tvStationKind;
};

// The finished game keeps the last story station: the menu treats GiantComplete as HardComplete, and a playthrough
// without a station would leave the TV set dead on every later visit.
inline constexpr std::array<PlaythroughTvStation, 6> PlaythroughTvStations{{
    {Application::Episodes::Playthrough::Playthrough::None, TvStationKind::None},
    {Application::Episodes::Playthrough::Playthrough::TutorialComplete, TvStationKind::None},
    {Application::Episodes::Playthrough::Playthrough::EasyComplete, TvStationKind::GirlSit},
    {Application::Episodes::Playthrough::Playthrough::HardComplete, TvStationKind::GiantLook},
    {Application::Episodes::Playthrough::Playthrough::ScorpionComplete, TvStationKind::PlayerWakeUp},
    {Application::Episodes::Playthrough::Playthrough::GiantComplete, TvStationKind::GiantLook},
}};

// Throws KavuException "Cannot determine TV station kind for playthrough" (datum "playthrough") for any other value.
TvStationKind GetTvStationKind(Application::Episodes::Playthrough::Playthrough playthrough);

}  // namespace Kavu::Brask::SafeSpaces::TvSets
