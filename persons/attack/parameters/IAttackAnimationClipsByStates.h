#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// Which attack clip each attack state of one character plays in one animator variant.
template <class TAnimatorState>
struct IAttackAnimationClipsByStates {
    virtual ~IAttackAnimationClipsByStates() = default;

    virtual Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(TAnimatorState state) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
