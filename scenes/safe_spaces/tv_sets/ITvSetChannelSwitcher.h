#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

// One tap on the TV set.
struct ITvSetChannelSwitcher {
    virtual ~ITvSetChannelSwitcher() = default;

    virtual Platform::Async::Task<> SwitchChannelAsync() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::TvSets
