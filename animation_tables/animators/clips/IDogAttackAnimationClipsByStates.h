#pragma once

#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "persons/attack/parameters/IAttackAnimationClipsByStates.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack-clip tables of the dogs, one per animator variant.
struct IDogAttackAnimationClipsByStates
    : public virtual Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
          Enums::Animators::States::DogAnimatorState> {
    using Bases = Platform::DI::List<Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
        Enums::Animators::States::DogAnimatorState>>;
};

}  // namespace Kavu::Brask::Generated::Animators::Clips
