/*
 * Describes the hard episode as one constant row read by the base class, which also supplies the
 * path content.
 */
#pragma once

#include "app/episodes/configs/base/EpisodeConfig.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// Three random traps and three random enemies, in the horror scene.
class HardEpisodeConfig final : public Base::RowEpisodeConfig<HardEpisodeConfig> {
public:
    // Only the music cue is set, with a stop before the track. Three random steps make six items,
    // a trap before each enemy.
    static constexpr Base::EpisodeRow Row{
        .title = Texts::TextKey::Episode2,
        .scene = &SceneLoader::LoadHorrorGameplayAsync,
        .music = {.kind = MusicKind::HardEpisode, .stopFirst = true},
        .extra = SpawnerKey::ExtraEpisode2,
        .extraStuff = SpawnerKey::ExtraStuffEpisode2,
        .prop = SpawnerKey::PropEpisode2,
        .ground = SpawnerKey::GroundEpisode2,
        .randomSteps = 3,
    };

    using RowEpisodeConfig::RowEpisodeConfig;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
