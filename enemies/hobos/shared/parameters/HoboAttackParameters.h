/*
 * Holds one constant record per shared attack clip: where the blow lands, its gap and delay, and
 * where needed its effect and sounds. Each class hands its Row to the common base by passing
 * itself as the template argument, so there is no code per attack. The key, not the class name,
 * ties a record to its clip, as with KickFootballAttackParameters and FootballKick. A field left
 * out keeps the default that AttackParametersRow gives it. The fields are written in the order
 * that struct declares them, which designated initializers require.
 */
#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "gameplay/scene/audio/PainSoundKind.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Parameters {

// The records of the clips every hobo character shares (the uppercut has its own file: the player throws it too).
// A bite sounds as a bite whether it bloodies or not.
class BiteLayAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<BiteLayAttackParameters> {
public:
    // The gap is below zero, the one such value in this file, so code that reads gaps cannot
    // assume they are positive. No hit effect is set, yet both sounds are named to keep the bite's
    // sound in either case.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BiteLayZombie,
        .animationGap = -0.3f,
        .hitPlace = Hits::HitPlace::Head,
        .hitSound = Audio::FightingSoundKind::BiteNeck,
        .bloodyHitSound = Audio::FightingSoundKind::BiteNeck};
};

class BiteZombieAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<BiteZombieAttackParameters> {
public:
    // Differs from the lying bite by its gap, 0.7 against -0.3, and by drawing blood by itself
    // through hitEffect.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BiteZombie,
        .animationGap = 0.7f,
        .hitPlace = Hits::HitPlace::Head,
        .hitEffect = Hits::HitEffect::Bloody,
        .hitSound = Audio::FightingSoundKind::BiteNeck,
        .bloodyHitSound = Audio::FightingSoundKind::BiteNeck};
};

class HeadButtZombieAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<HeadButtZombieAttackParameters> {
public:
    // Names no delay, effect or sound, so those come from the row's defaults.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::HeadButtZombie,
        .animationGap = 0.6f,
        .hitPlace = Hits::HitPlace::Head};
};

class HookBodyAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<HookBodyAttackParameters> {
public:
    // Lands on the body but names the legs as the place to dodge; the two are separate fields, and
    // changing hitPlace does not move the dodge.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::HookBody,
        .animationGap = 1.1f,
        .hitPlace = Hits::HitPlace::Body,
        .hitPlaceToDodge = Hits::HitPlace::Legs};
};

class HookHeadAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<HookHeadAttackParameters> {
public:
    // Has the shortest delay written in this file, 0.15, and a longer gap than the body hook, 1.3
    // against 1.1.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::HookHead,
        .animationDelay = 0.15f,
        .animationGap = 1.3f,
        .hitPlace = Hits::HitPlace::Head};
};

class HookZombieAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<HookZombieAttackParameters> {
public:
    // Names the pain sound itself, as the zombie kick does; the other body blows here, HookBody
    // and FootballKick, leave it to the default.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::HookZombie,
        .animationDelay = 0.45f,
        .animationGap = 0.8f,
        .hitPlace = Hits::HitPlace::Body,
        .pain = Audio::PainSoundKind::PlayerBody};
};

class JumpKillAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<JumpKillAttackParameters> {
public:
    // Sets neither gap nor delay. JumpKillNoLoop below carries the same values under its own key,
    // so an edit to one belongs in both.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::JumpKill,
        .hitPlace = Hits::HitPlace::Head};
};

class KickFootballAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<KickFootballAttackParameters> {
public:
    // The longest reach among the body blows at 1.8, against 1.0 for the zombie kick, and with no
    // delay of its own.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::FootballKick,
        .animationGap = 1.8f,
        .hitPlace = Hits::HitPlace::Body};
};

class KickZombieAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<KickZombieAttackParameters> {
public:
    // Same place and pain sound as HookZombie, with a slightly shorter delay, 0.4 against 0.45,
    // and a wider gap, 1.0 against 0.8.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::KickZombie,
        .animationDelay = 0.4f,
        .animationGap = 1.0f,
        .hitPlace = Hits::HitPlace::Body,
        .pain = Audio::PainSoundKind::PlayerBody};
};

class PunchUpZombieAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<PunchUpZombieAttackParameters> {
public:
    // A bloody blow without sounds of its own: unlike the bites it leaves both hitSound and
    // bloodyHitSound at their defaults.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::PunchUpZombie,
        .animationDelay = 0.25f,
        .animationGap = 1.0f,
        .hitPlace = Hits::HitPlace::Head,
        .hitEffect = Hits::HitEffect::Bloody};
};

class PunchZombieAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<PunchZombieAttackParameters> {
public:
    // Shares its 0.8 gap and head hit with TwoHandsZombie, but sets no hit effect and has a delay
    // of 0.6 instead of 0.65.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::PunchZombie,
        .animationDelay = 0.6f,
        .animationGap = 0.8f,
        .hitPlace = Hits::HitPlace::Head};
};

class SwipingAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<SwipingAttackParameters> {
public:
    // The widest gap in the file, 2.3. It hits the head while the dodge is set to the body, the
    // other record besides HookBody with a dodge place of its own.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::Swiping,
        .animationDelay = 0.5f,
        .animationGap = 2.3f,
        .hitPlace = Hits::HitPlace::Head,
        .hitPlaceToDodge = Hits::HitPlace::Body};
};

class TwoHandsZombieAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<TwoHandsZombieAttackParameters> {
public:
    // The longest delay written here, 0.65; a change to the clip's timing has to be matched in
    // this number by hand.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::TwoHandsZombie,
        .animationDelay = 0.65f,
        .animationGap = 0.8f,
        .hitPlace = Hits::HitPlace::Head,
        .hitEffect = Hits::HitEffect::Bloody};
};

// The chasm strike plays the jump kill's clip without its loop, so it lands as the jump kill does; without a record
// its hit event would find nothing and leave the player alive at the chasm.
class JumpKillNoLoopAttackParameters final : public Persons::Attack::Parameters::RowAttackParameters<JumpKillNoLoopAttackParameters> {
public:
    // Needs a record of its own because records are found by clip key, and JumpKillNoLoop is a
    // different key from JumpKill.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::JumpKillNoLoop,
        .hitPlace = Hits::HitPlace::Head};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Parameters
