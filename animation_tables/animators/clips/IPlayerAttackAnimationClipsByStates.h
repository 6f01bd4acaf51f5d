#pragma once

#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "persons/attack/parameters/IAttackAnimationClipsByStates.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack-clip tables of the player, one per animator variant.
struct IPlayerAttackAnimationClipsByStates
    : public virtual Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
          Enums::Animators::States::PlayerAnimatorState> {
    using Bases = Platform::DI::List<Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
        Enums::Animators::States::PlayerAnimatorState>>;
};

}  // namespace Kavu::Brask::Generated::Animators::Clips
