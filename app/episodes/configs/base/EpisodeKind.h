#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

// ScorpionHydrant and ScorpionBo are the two wake-up variants of the scorpion episode.
#define KAVU_EPISODE_KIND(X) \
    X(None, 0) X(Tutorial, 1) X(Easy, 2) X(Hard, 3) X(Scorpion, 4) X(ScorpionHydrant, 5) X(ScorpionBo, 6) X(Giant, 7)
KAVU_ENUM(EpisodeKind, std::int32_t, KAVU_EPISODE_KIND);

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
