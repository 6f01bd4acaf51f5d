#pragma once

#include "animation_tables/animators/clips/HoboAnimatorOverride.h"
#include "animation_tables/animators/clips/IHoboAttackAnimationClipsByStates.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The attack-clip table of each animator variant of the hobos.
struct IHoboAttackAnimationClipsByStatesFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Animators::Clips::HoboAnimatorOverride,
                                                           Animators::Clips::IHoboAttackAnimationClipsByStates> {
    using Bases =
        Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<Animators::Clips::HoboAnimatorOverride,
                                                                 Animators::Clips::IHoboAttackAnimationClipsByStates>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
