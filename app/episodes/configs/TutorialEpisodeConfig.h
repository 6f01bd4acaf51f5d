#pragma once

#include "app/episodes/configs/base/EpisodeConfig.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// The first episode, started while the playthrough is None; it places its one key itself. Nothing reads its title.
class TutorialEpisodeConfig final : public Base::RowEpisodeConfig<TutorialEpisodeConfig> {
public:
    static constexpr Base::EpisodeRow Row{
        .keysCount = 1,
        .isTutorial = true,
        .scene = &SceneLoader::LoadGameplayAsync,
        .contextMusic = {.kind = MusicKind::EasyEpisode},
        .extra = SpawnerKey::ExtraEpisode1,
        .extraStuff = SpawnerKey::ExtraStuffEpisode1,
        .prop = SpawnerKey::PropEpisode1,
        .ground = SpawnerKey::GroundEpisode1,
        .start = Base::PathStart::StartPoint,
    };

    using RowEpisodeConfig::RowEpisodeConfig;

protected:
    void Construct(Builders::IEpisodeConstructor& constructor) override;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
