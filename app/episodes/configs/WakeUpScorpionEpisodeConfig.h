#pragma once

#include "app/episodes/configs/base/EpisodeConfig.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// The content the two wake-up variants of the scorpion episode share: only their kinds, which name the level in
// the analytics, tell them apart.
class WakeUpScorpionEpisodeConfig : public Base::RowEpisodeConfig<WakeUpScorpionEpisodeConfig> {
public:
    static constexpr Base::EpisodeRow Row{
        .title = Texts::TextKey::Episode3,
        .keysCount = 0,
        .isNextToLast = true,
        .scene = &SceneLoader::LoadIndustrialGameplayAsync,
        .extra = SpawnerKey::ExtraEpisode3,
        .extraStuff = SpawnerKey::ExtraStuffEpisode3,
        .ground = SpawnerKey::GroundEpisode3,
    };

    using RowEpisodeConfig::RowEpisodeConfig;

protected:
    void Construct(Builders::IEpisodeConstructor& constructor) override;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
