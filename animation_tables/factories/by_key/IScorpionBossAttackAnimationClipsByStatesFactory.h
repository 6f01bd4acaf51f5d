#pragma once

#include "animation_tables/animators/clips/IScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The attack-clip table of each animator variant of the scorpion boss.
struct IScorpionBossAttackAnimationClipsByStatesFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<
          Animators::Clips::ScorpionBossAnimatorOverride, Animators::Clips::IScorpionBossAttackAnimationClipsByStates> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<
        Animators::Clips::ScorpionBossAnimatorOverride, Animators::Clips::IScorpionBossAttackAnimationClipsByStates>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
