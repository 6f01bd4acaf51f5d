#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

// What the hub's TV set shows: noise (its light off), an ad break, or the story station of a playthrough.
#define KAVU_TV_STATION_KIND(X) X(None, 0) X(Ads, 10) X(GirlSit, 20) X(GiantLook, 30) X(PlayerWakeUp, 40)
KAVU_ENUM(TvStationKind, std::int32_t, KAVU_TV_STATION_KIND);

}  // namespace Kavu::Brask::SafeSpaces::TvSets
