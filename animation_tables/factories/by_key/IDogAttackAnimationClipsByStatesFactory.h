#pragma once

#include "animation_tables/animators/clips/DogAnimatorOverride.h"
#include "animation_tables/animators/clips/IDogAttackAnimationClipsByStates.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The attack-clip table of each animator variant of the dogs.
struct IDogAttackAnimationClipsByStatesFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Animators::Clips::DogAnimatorOverride,
                                                           Animators::Clips::IDogAttackAnimationClipsByStates> {
    using Bases =
        Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<Animators::Clips::DogAnimatorOverride,
                                                                 Animators::Clips::IDogAttackAnimationClipsByStates>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
