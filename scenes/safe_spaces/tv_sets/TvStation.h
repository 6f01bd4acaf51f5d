#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/ui/VideoPlayer.h"
#include "scenes/safe_spaces/tv_sets/TvStationKind.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

// One station of the TV set, as the scene sets it.
struct TvStation {
    TvSets::TvStationKind tvStationKind = TvSets::TvStationKind::None;
    std::shared_ptr<const Platform::UI::VideoClip> tvStationVideo;
    // Played looped while the station shows; may be empty.
    std::shared_ptr<const Platform::Audio::AudioClip> sound;
};

}  // namespace Kavu::Brask::SafeSpaces::TvSets
