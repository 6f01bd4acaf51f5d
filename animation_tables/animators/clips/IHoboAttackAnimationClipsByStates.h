#pragma once

#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "persons/attack/parameters/IAttackAnimationClipsByStates.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack-clip tables of the hobos, one per animator variant.
struct IHoboAttackAnimationClipsByStates
    : public virtual Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
          Enums::Animators::States::HoboAnimatorState> {
    using Bases = Platform::DI::List<Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
        Enums::Animators::States::HoboAnimatorState>>;
};

}  // namespace Kavu::Brask::Generated::Animators::Clips
