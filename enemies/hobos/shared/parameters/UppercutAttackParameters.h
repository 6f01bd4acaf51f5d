#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Parameters {

// The uppercut clip is shared: the hobos throw it, and the player's dog attack plays it under most variants, so
// both characters' animator installers register this record.
class UppercutAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<UppercutAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::Uppercut,
        .animationDelay = 0.2f,
        .animationGap = 1.2f,
        .hitPlace = Hits::HitPlace::Head};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Parameters
