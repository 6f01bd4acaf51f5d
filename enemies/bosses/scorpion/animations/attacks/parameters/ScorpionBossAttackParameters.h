/*
 * Gives each scorpion boss attack clip a compile-time record tying the clip's key to an animation
 * gap and the place it hits. Each class passes itself to the shared row base as a template
 * argument, which lets that base read the class's static `Row`, so the classes need no code of
 * their own. The records share no state and can be changed one by one.
 */
#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::Attacks::Parameters {

// The records of the scorpion boss's eight clips: every attack starts without delay; the spin is the one aimed at
// the legs.

class ScorpKickAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<ScorpKickAttackParameters> {
public:
    // Designated initialisers must follow the order in which the struct declares its fields. A
    // field not named takes its default, so no row here sets a start delay itself.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpKick,
        .animationGap = 2.2f,
        .hitPlace = Hits::HitPlace::Head};
};

class ScorpPunch2AttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<ScorpPunch2AttackParameters> {
public:
    // The shortest gap of the eight rows: 1.7 against 2.6 for the weak uppercut, the longest.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpPunch2,
        .animationGap = 1.7f,
        .hitPlace = Hits::HitPlace::Head};
};

class ScorpPunch2BackSideAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<ScorpPunch2BackSideAttackParameters> {
public:
    // The back-side clip has its own key and a longer gap than ScorpPunch2, 1.9 against 1.7, so
    // one row cannot serve both.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpPunch2BackSide,
        .animationGap = 1.9f,
        .hitPlace = Hits::HitPlace::Head};
};

class ScorpPunchAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<ScorpPunchAttackParameters> {
public:
    // The gap and the hit place equal those of ScorpPunch2BackSide; only the key tells the two
    // rows apart.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpPunch,
        .animationGap = 1.9f,
        .hitPlace = Hits::HitPlace::Head};
};

class ScorpSpearAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<ScorpSpearAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpSpear,
        .animationGap = 2.1f,
        .hitPlace = Hits::HitPlace::Head};
};

class ScorpSpinAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<ScorpSpinAttackParameters> {
public:
    // The hit place is the one value that departs from the pattern of the other rows, so take care
    // when copying a row over this one.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpSpin,
        .animationGap = 2.0f,
        .hitPlace = Hits::HitPlace::Legs};
};

class ScorpUppercutStrongAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<ScorpUppercutStrongAttackParameters> {
public:
    // The strong uppercut has a shorter gap than the weak one, 2.4 against 2.6, so the gap does
    // not grow with the strength in the name.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpUppercutStrong,
        .animationGap = 2.4f,
        .hitPlace = Hits::HitPlace::Head};
};

class ScorpUppercutWeakAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<ScorpUppercutWeakAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::ScorpUppercutWeak,
        .animationGap = 2.6f,
        .hitPlace = Hits::HitPlace::Head};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::Attacks::Parameters
