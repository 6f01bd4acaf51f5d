/*
 * Holds one constant record for each of the giant's own attack clips, tying the clip to its timing
 * and to the place it hits. Each class hands itself to the shared row base and supplies nothing
 * but a static Row, so tuning an attack means editing its Row. A field left out of a Row takes the
 * default of AttackParametersRow, so a change to those defaults also reaches these attacks.
 */
#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Attack::Parameters {

// The records of the giant's own clips (its punch down has a file of its own: Biface throws it too). The kick, the
// fast punch and the uppercut start earlier against a running rival; the knee kick strikes the head but is dodged
// low.

namespace Records = Gameplay::Items::Persons::Attack::Parameters;
using GiantClip = Generated::Enums::Animators::Clips::AttackAnimationClip;
using GiantHitPlace = Gameplay::Items::Persons::Hits::HitPlace;

class GiantClapAttackParameters final : public Records::RowAttackParameters<GiantClapAttackParameters> {
public:
    // Designated initializers must follow the order in which AttackParametersRow declares its
    // fields, so a delay added here would have to stand between the key and the gap.
    static constexpr Records::AttackParametersRow Row{
        .key = GiantClip::GiantClap, .animationGap = 1.6f, .hitPlace = GiantHitPlace::Head};
};

class GiantKickAttackParameters final : public Records::RowAttackParameters<GiantKickAttackParameters> {
public:
    // The delay here is 0.25, a little under the 0.3 that the fast punch and the uppercut share.
    static constexpr Records::AttackParametersRow Row{
        .key = GiantClip::GiantKick, .animationDelay = 0.25f, .animationGap = 1.7f, .hitPlace = GiantHitPlace::Body};
};

class GiantKickKneeAttackParameters final : public Records::RowAttackParameters<GiantKickKneeAttackParameters> {
public:
    // The one record that names a dodge place apart from its hit place: Head is struck, Legs is
    // the place for the dodge. The others leave hitPlaceToDodge to its default.
    static constexpr Records::AttackParametersRow Row{.key = GiantClip::GiantKickKnee,
                                                      .animationGap = 1.6f,
                                                      .hitPlace = GiantHitPlace::Head,
                                                      .hitPlaceToDodge = GiantHitPlace::Legs};
};

class GiantPunchFastAttackParameters final : public Records::RowAttackParameters<GiantPunchFastAttackParameters> {
public:
    // Has the same delay as the uppercut but the longest gap of these records, 2.0 against the
    // uppercut's 1.2, the shortest.
    static constexpr Records::AttackParametersRow Row{.key = GiantClip::GiantPunchFast,
                                                      .animationDelay = 0.3f,
                                                      .animationGap = 2.0f,
                                                      .hitPlace = GiantHitPlace::Body};
};

class GiantUppercutAttackParameters final : public Records::RowAttackParameters<GiantUppercutAttackParameters> {
public:
    static constexpr Records::AttackParametersRow Row{.key = GiantClip::GiantUppercut,
                                                      .animationDelay = 0.3f,
                                                      .animationGap = 1.2f,
                                                      .hitPlace = GiantHitPlace::Head};
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Attack::Parameters
