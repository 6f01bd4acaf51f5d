#pragma once

#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "persons/attack/parameters/IAttackAnimationClipsByStates.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack-clip tables of the girl of the hospital street, one per animator variant.
struct IGirlAttackAnimationClipsByStates
    : public virtual Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
          Enums::Animators::States::GirlAnimatorState> {
    using Bases = Platform::DI::List<Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
        Enums::Animators::States::GirlAnimatorState>>;
};

}  // namespace Kavu::Brask::Generated::Animators::Clips
