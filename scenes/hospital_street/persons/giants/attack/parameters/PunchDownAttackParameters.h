#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Attack::Parameters {

// The giant's punch down is also Biface's kill of a fallen rival, so the hobos' animator registers this record too.
class PunchDownAttackParameters final : public Gameplay::Items::Persons::Attack::Parameters::RowAttackParameters<PunchDownAttackParameters> {
public:
    static constexpr Gameplay::Items::Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::PunchDown,
        .animationGap = 1.1f,
        .hitPlace = Gameplay::Items::Persons::Hits::HitPlace::Head};
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Attack::Parameters
