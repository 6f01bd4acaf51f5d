/*
 * Describes nine unarmed attacks as compile-time data: each class ties one animation clip to its
 * delay, its gap and the part of the body it strikes. A class passes its own type to the base
 * template and offers a public Row, so the base can reach the derived row by type. Nothing here
 * runs or keeps state, so a blow is tuned by changing its constants. The clip is the key of the
 * row, and no two rows in the file share one, which ties each clip to a single set of values.
 */
#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Attack::Parameters::NoWeapon {

// The records of the player's unarmed clips. The flying blows start from further and a little early, and draw blood.

class FlyingKickAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<FlyingKickAttackParameters> {
public:
    // Designated initialisers must follow the order in which the row type declares its fields, so
    // a new value goes in its declared place, not simply at the end. A field that is not named
    // takes the default of the row type.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::FlyingKick,
        .animationDelay = 0.1f,
        .animationGap = 1.4f,
        .hitPlace = Hits::HitPlace::Head,
        .hitEffect = Hits::HitEffect::Bloody};
};

// Same numbers as the flying kick under another clip: delay 0.1, gap 1.4. The two rows are
// separate constants, so tuning one leaves the other as it was.
class FlyingPunchAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<FlyingPunchAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::FlyingPunch,
        .animationDelay = 0.1f,
        .animationGap = 1.4f,
        .hitPlace = Hits::HitPlace::Head,
        .hitEffect = Hits::HitEffect::Bloody};
};

class JabLeftAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<JabLeftAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::JabLeft,
        .animationDelay = 0.0f,
        .animationGap = 1.2f,
        .hitPlace = Hits::HitPlace::Head};
};

// The gap of 2.6 is the largest in this file, 1.1 above the next one, the 1.5 of PunchSuper.
class KickBazookaAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<KickBazookaAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::KickBazooka,
        .animationDelay = 0.0f,
        .animationGap = 2.6f,
        .hitPlace = Hits::HitPlace::Body};
};

class KickHighAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<KickHighAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::KickHigh,
        .animationDelay = 0.0f,
        .animationGap = 1.3f,
        .hitPlace = Hits::HitPlace::Head};
};

class KickLowAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<KickLowAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::KickLow,
        .animationDelay = 0.0f,
        .animationGap = 1.4f,
        .hitPlace = Hits::HitPlace::Legs};
};

// A clip of its own needs a row of its own besides KickLow: both strike the legs, but the gap is
// 1.0 against 1.4, the smallest in this file.
class KickLowBeginningAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<KickLowBeginningAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::KickLowBeginning,
        .animationDelay = 0.0f,
        .animationGap = 1.0f,
        .hitPlace = Hits::HitPlace::Legs};
};

class PunchBody2AttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<PunchBody2AttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::PunchBody2,
        .animationDelay = 0.0f,
        .animationGap = 1.3f,
        .hitPlace = Hits::HitPlace::Body};
};

class PunchSuperAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<PunchSuperAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::PunchSuper,
        .animationDelay = 0.0f,
        .animationGap = 1.5f,
        .hitPlace = Hits::HitPlace::Body};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Attack::Parameters::NoWeapon
