#pragma once

#include <string_view>

#include "platform/di/List.h"
#include "timing/input/IUserInputContainer.h"

namespace Kavu::Brask::Gameplay::Timings::Input {

struct IUserInputSubscriber : public virtual IUserInputContainer {
    using Bases = Platform::DI::List<IUserInputContainer>;

    // The game's record (core/utils/logs/GameLog.h) of a place that begins to carry taps to the player's handler,
    // under the path a tap goes to: the canvas's zone, which takes the taps of shown bars, or an item's own, armed
    // for its hidden bar. The host's players tap there.
    static constexpr std::string_view TapZoneArmedVerb = "TapZoneArmed";
    static constexpr std::string_view ZoneField = "zone";
    static constexpr std::string_view CanvasZone = "Canvas";
    static constexpr std::string_view ItemZone = "Item";

    virtual void Unsubscribe() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input
