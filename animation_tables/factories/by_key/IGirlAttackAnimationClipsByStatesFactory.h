#pragma once

#include "animation_tables/animators/clips/GirlAnimatorOverride.h"
#include "animation_tables/animators/clips/IGirlAttackAnimationClipsByStates.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The attack-clip table of each animator variant of the girl of the hospital street.
struct IGirlAttackAnimationClipsByStatesFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Animators::Clips::GirlAnimatorOverride,
                                                           Animators::Clips::IGirlAttackAnimationClipsByStates> {
    using Bases =
        Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<Animators::Clips::GirlAnimatorOverride,
                                                                 Animators::Clips::IGirlAttackAnimationClipsByStates>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
