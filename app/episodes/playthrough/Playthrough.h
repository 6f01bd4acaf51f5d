#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Episodes::Playthrough {

// The last completed stage of the story, persisted as its number; there is no 30.
#define KAVU_PLAYTHROUGH(X) \
    X(None, 0) X(TutorialComplete, 10) X(EasyComplete, 20) X(HardComplete, 40) X(ScorpionComplete, 50) \
    X(GiantComplete, 60)
KAVU_ENUM(Playthrough, std::int32_t, KAVU_PLAYTHROUGH);

}  // namespace Kavu::Brask::Application::Episodes::Playthrough
