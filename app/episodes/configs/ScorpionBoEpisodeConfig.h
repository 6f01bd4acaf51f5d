#pragma once

#include "app/episodes/configs/WakeUpScorpionEpisodeConfig.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// A wake-up variant of the scorpion episode; its content is ScorpionHydrant's.
class ScorpionBoEpisodeConfig final : public WakeUpScorpionEpisodeConfig {
public:
    using WakeUpScorpionEpisodeConfig::WakeUpScorpionEpisodeConfig;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
