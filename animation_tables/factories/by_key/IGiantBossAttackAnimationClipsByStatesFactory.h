#pragma once

#include "animation_tables/animators/clips/GiantBossAnimatorOverride.h"
#include "animation_tables/animators/clips/IGiantBossAttackAnimationClipsByStates.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The attack-clip table of each animator variant of the giant boss.
struct IGiantBossAttackAnimationClipsByStatesFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Animators::Clips::GiantBossAnimatorOverride,
                                                           Animators::Clips::IGiantBossAttackAnimationClipsByStates> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<
        Animators::Clips::GiantBossAnimatorOverride, Animators::Clips::IGiantBossAttackAnimationClipsByStates>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
