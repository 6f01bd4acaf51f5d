#pragma once

#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "persons/attack/parameters/IAttackAnimationClipsByStates.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack-clip tables of the scorpion boss, one per animator variant.
struct IScorpionBossAttackAnimationClipsByStates
    : public virtual Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
          Enums::Animators::States::ScorpionBossAnimatorState> {
    using Bases = Platform::DI::List<Gameplay::Items::Persons::Attack::Parameters::IAttackAnimationClipsByStates<
        Enums::Animators::States::ScorpionBossAnimatorState>>;
};

}  // namespace Kavu::Brask::Generated::Animators::Clips
