/*
 * Describes the player's staff attacks as constant records, one class per clip. Each class passes
 * itself to the row template, which lets the base read its Row without a stored copy per object.
 * The key ties a record to its clip, so two records should not share one.
 */
#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Attack::Parameters::Bo {

// The records of the player's staff clips: no delay, the ordinary effect and sounds; the staff's reach shows in
// the gaps.

class BoHitBodyAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<BoHitBodyAttackParameters> {
public:
    // Fields not named here take the row type's defaults. Named ones must stay in the order the
    // row type declares them, or the initializer does not compile.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BoHitBody,
        .animationGap = 2.4f,
        .hitPlace = Hits::HitPlace::Body};
};

class BoHitComboAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<BoHitComboAttackParameters> {
public:
    // The shortest gap of the six at 1.8, against 2.4 for the other body hit.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BoHitCombo,
        .animationGap = 1.8f,
        .hitPlace = Hits::HitPlace::Body};
};

class BoHitFatalityAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<BoHitFatalityAttackParameters> {
public:
    // The longer of the two head hits: 3.4 against the uppercut's 2.6.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BoHitFatality,
        .animationGap = 3.4f,
        .hitPlace = Hits::HitPlace::Head};
};

class BoHitLegsAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<BoHitLegsAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BoHitLegs,
        .animationGap = 2.5f,
        .hitPlace = Hits::HitPlace::Legs};
};

class BoHitSpearAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<BoHitSpearAttackParameters> {
public:
    // Counts as a leg hit despite having the longest gap, 3.5 against 2.5 for the other leg clip.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BoHitSpear,
        .animationGap = 3.5f,
        .hitPlace = Hits::HitPlace::Legs};
};

class BoHitUppercutAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<BoHitUppercutAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BoHitUppercut,
        .animationGap = 2.6f,
        .hitPlace = Hits::HitPlace::Head};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Attack::Parameters::Bo
