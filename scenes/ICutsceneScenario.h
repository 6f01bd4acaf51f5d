#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask {

// One story cutscene of the hospital ward.
struct ICutsceneScenario {
    virtual ~ICutsceneScenario() = default;

    virtual Platform::Async::Task<> PlayAsync() = 0;
};

}  // namespace Kavu::Brask
