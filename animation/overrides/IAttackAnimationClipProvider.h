#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"

namespace Kavu::Brask::Core::Animations::Overrides {

// The attack clip that a state plays under the character's current controller variant.
template <class TAnimatorState>
struct IAttackAnimationClipProvider {
    virtual ~IAttackAnimationClipProvider() = default;

    virtual Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(TAnimatorState state) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Overrides
