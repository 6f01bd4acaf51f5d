#pragma once

#include "app/progresses/audio/IAudioSettingsProgress.h"
#include "app/progresses/episodes/IKeysProgress.h"
#include "app/progresses/playthroughs/IPlaythroughProgress.h"
#include "app/progresses/score/IScoreProgress.h"
#include "app/progresses/upgrades/IUpgradeProgress.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application::Progresses {

// The whole progress record; declares nothing of its own.
struct IGameProgress : public virtual Audio::IAudioSettingsProgress,
                       public virtual Episodes::IKeysProgress,
                       public virtual Playthroughs::IPlaythroughProgress,
                       public virtual Upgrades::IUpgradeProgress,
                       public virtual Score::IScoreProgress {
    using Bases = Platform::DI::List<Audio::IAudioSettingsProgress, Episodes::IKeysProgress,
                                     Playthroughs::IPlaythroughProgress, Upgrades::IUpgradeProgress,
                                     Score::IScoreProgress>;
};

}  // namespace Kavu::Brask::Application::Progresses
