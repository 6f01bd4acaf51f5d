/*
 * Describes six attack clips as compile-time rows: the clip's key, its gap, where the blow lands
 * and, for some, a delay, a place to dodge with or a hit effect. Each class passes itself to
 * RowAttackParameters as the template argument, which lets the base reach the static Row without a
 * virtual call. The classes differ in data alone, and a field that a row leaves out keeps the
 * default of AttackParametersRow.
 */
#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters::Headgut::Animations::Parameters {

// Headgut's own clips. Every hobo's animator registers them with the shared records: the predator's kill plays
// the jump punch too.
class MeleeBodyAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<MeleeBodyAttackParameters> {
public:
    // Designated initializers have to follow the order in which AttackParametersRow declares its
    // fields, so an added value goes in at its declared place.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::MeleeBody,
        .animationDelay = 0.5f,
        .animationGap = 1.5f,
        .hitPlace = Hits::HitPlace::Body,
        .hitPlaceToDodge = Hits::HitPlace::Legs};
};

class MeleeHeadAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<MeleeHeadAttackParameters> {
public:
    // Sets a hit effect but no place to dodge with, the reverse of the body attack, so
    // hitPlaceToDodge stays at the row's default.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::MeleeHead,
        .animationDelay = 0.4f,
        .animationGap = 1.7f,
        .hitPlace = Hits::HitPlace::Head,
        .hitEffect = Hits::HitEffect::Bloody};
};

class MeleeJumpAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<MeleeJumpAttackParameters> {
public:
    // With no animationDelay given, the delay comes from AttackParametersRow, so a new default
    // there changes this clip and the jump punch together.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::MeleeJump,
        .animationGap = 2.4f,
        .hitPlace = Hits::HitPlace::Head};
};

class MeleeSpinAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<MeleeSpinAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::MeleeSpin,
        .animationDelay = 0.55f,
        .animationGap = 1.6f,
        .hitPlace = Hits::HitPlace::Body,
        .hitPlaceToDodge = Hits::HitPlace::Legs};
};

class MeleeUppercutAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<MeleeUppercutAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::MeleeUppercut,
        .animationDelay = 0.55f,
        .animationGap = 1.8f,
        .hitPlace = Hits::HitPlace::Head,
        .hitEffect = Hits::HitEffect::Bloody};
};

class JumpPunchAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<JumpPunchAttackParameters> {
public:
    // Equal to the MeleeJump row except for the key; a class carries one static Row and so one
    // key, hence the second class.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::JumpPunch,
        .animationGap = 2.4f,
        .hitPlace = Hits::HitPlace::Head};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters::Headgut::Animations::Parameters
