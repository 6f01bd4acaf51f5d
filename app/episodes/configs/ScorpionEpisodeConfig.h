#pragma once

#include "app/episodes/configs/base/EpisodeConfig.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// The scorpion boss fight; it ends when the fight is won, so it has no finish check point.
class ScorpionEpisodeConfig final : public Base::RowEpisodeConfig<ScorpionEpisodeConfig> {
public:
    static constexpr Base::EpisodeRow Row{
        .title = Texts::TextKey::Episode3,
        .keysCount = 0,
        .isNextToLast = true,
        .scene = &SceneLoader::LoadIndustrialGameplayAsync,
        .contextMusic = {.kind = MusicKind::ScorpionEpisode, .stopFirst = true},
        .extra = SpawnerKey::ExtraEpisode3,
        .extraStuff = SpawnerKey::ExtraEpisode3Billboards,
        .ground = SpawnerKey::GroundEpisode3,
        .finish = false,
    };

    using RowEpisodeConfig::RowEpisodeConfig;

protected:
    void Construct(Builders::IEpisodeConstructor& constructor) override;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
