/*
 * Describes the girl's kick as one compile-time row: its clip, its gap and the legs as the place
 * it hits.
 */
#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Attack::Parameters {

// Passes itself to the base as a template argument, which lets the base reach Row without a
// virtual call.
class GirlKickAttackParameters final
    : public Gameplay::Items::Persons::Attack::Parameters::RowAttackParameters<GirlKickAttackParameters> {
public:
    // The named initializers must keep the field order of AttackParametersRow.
    static constexpr Gameplay::Items::Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::GirlKick,
        .animationGap = 1.3f,
        .hitPlace = Gameplay::Items::Persons::Hits::HitPlace::Legs};
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Attack::Parameters
