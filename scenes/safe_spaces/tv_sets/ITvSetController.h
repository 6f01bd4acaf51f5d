#pragma once

#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "scenes/safe_spaces/tv_sets/TvStationKind.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

struct ITvSetController {
    virtual ~ITvSetController() = default;

    // Finishes on its own once the station's video is prepared; the latest request wins.
    virtual void ShowTVStation(TvStationKind currentTVStationKind) = 0;
    // Completes when the knob sound has ended.
    virtual Platform::Async::Task<> TurnOffAsync() = 0;
    // The taps on the set.
    virtual Platform::Engine::EventView<> Clicked() = 0;
    // The path of the collider a tap on the set presses.
    virtual std::string TapPath() const = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::TvSets
