#pragma once

#include "animation_tables/animators/clips/IPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The attack-clip table of each animator variant of the player.
struct IPlayerAttackAnimationClipsByStatesFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Animators::Clips::PlayerAnimatorOverride,
                                                           Animators::Clips::IPlayerAttackAnimationClipsByStates> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<
        Animators::Clips::PlayerAnimatorOverride, Animators::Clips::IPlayerAttackAnimationClipsByStates>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
