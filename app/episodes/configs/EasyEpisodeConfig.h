/*
 * Describes the easy episode as one constant row that the base class reads, with no overrides of
 * its own.
 */
#pragma once

#include "app/episodes/configs/base/EpisodeConfig.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// Three random traps and three random enemies.
class EasyEpisodeConfig final : public Base::RowEpisodeConfig<EasyEpisodeConfig> {
public:
    // Both cues name the same track, but only contextMusic stops what is playing first. With
    // randomSteps at 3, the inherited Construct adds a trap and then an enemy three times.
    static constexpr Base::EpisodeRow Row{
        .title = Texts::TextKey::Episode1,
        .scene = &SceneLoader::LoadGameplayAsync,
        .music = {.kind = MusicKind::EasyEpisode},
        .contextMusic = {.kind = MusicKind::EasyEpisode, .stopFirst = true},
        .extra = SpawnerKey::ExtraEpisode1,
        .extraStuff = SpawnerKey::ExtraStuffEpisode1,
        .prop = SpawnerKey::PropEpisode1,
        .ground = SpawnerKey::GroundEpisode1,
        .randomSteps = 3,
    };

    using RowEpisodeConfig::RowEpisodeConfig;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
