/*
 * Describes the giant episode as a constant row plus its own path content, in place of the random
 * traps and enemies.
 */
#pragma once

#include "app/episodes/configs/base/EpisodeConfig.h"

namespace Kavu::Brask::Application::Episodes::Configs {

// The giant boss and the girl in the hospital street; no check points.
class GiantEpisodeConfig final : public Base::RowEpisodeConfig<GiantEpisodeConfig> {
public:
    // With PathStart::Nothing the player is the first item, so this gap, counted from zero, is
    // also its absolute distance.
    static constexpr float InitialPlayerDistance = 10.0F;

    static constexpr Base::EpisodeRow Row{
        .title = Texts::TextKey::Episode4,
        .isLast = true,
        .scene = &SceneLoader::LoadHospitalStreetAsync,
        .skin = &SkinPresenter::ApplyHospitalStreetSkinAsync,
        .music = {.kind = MusicKind::GiantEpisode},
        .ground = SpawnerKey::GroundEpisode4,
        .start = Base::PathStart::Nothing,
        .playerGap = InitialPlayerDistance,
        .finish = false,
    };

    using RowEpisodeConfig::RowEpisodeConfig;

protected:
    // Runs from AddMiddle after the player is added; since finish is false, whatever is added last
    // here ends the path.
    void Construct(Builders::IEpisodeConstructor& constructor) override;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs
