/*
 * Gives four blade clips their attack values as compile-time constants. Each class hands its own
 * type to the base template and exposes one public Row, which pairs the clip with a gap, a hit
 * place and two sounds. Both sound fields are set in each row, because leaving one out would bring
 * back the row type's default for that case alone.
 */
#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Attack::Parameters::Sword {

// The records of the player's blade clips: every blade cut sounds as a bite to the neck, bloody or not.

class SwordSlashAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<SwordSlashAttackParameters> {
public:
    // The slash plays the knife's clip; no clip is named after the class.
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::KnifeSlash,
        .animationGap = 1.1f,
        .hitPlace = Hits::HitPlace::Head,
        .hitSound = Audio::FightingSoundKind::BiteNeck,
        .bloodyHitSound = Audio::FightingSoundKind::BiteNeck};
};

// No delay is named, so the row type's default stands, as in the other rows here except the slide.
class SwordSlashHorizontalAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<SwordSlashHorizontalAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::SwordSlashHorizontal,
        .animationGap = 1.0f,
        .hitPlace = Hits::HitPlace::Body,
        .hitSound = Audio::FightingSoundKind::BiteNeck,
        .bloodyHitSound = Audio::FightingSoundKind::BiteNeck};
};

// The one row here with a delay of its own, 0.1, and the widest gap, 2.7 against 1.0 to 1.4 in the
// others. It strikes the legs, where the others aim at the head or the body.
class SwordSlashInSlideAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<SwordSlashInSlideAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::SwordSlashInSlide,
        .animationDelay = 0.1f,
        .animationGap = 2.7f,
        .hitPlace = Hits::HitPlace::Legs,
        .hitSound = Audio::FightingSoundKind::BiteNeck,
        .bloodyHitSound = Audio::FightingSoundKind::BiteNeck};
};

// Differs from the first slash only in its clip and its gap, 1.4 instead of 1.1.
class SwordUppercutAttackParameters final
    : public Persons::Attack::Parameters::RowAttackParameters<SwordUppercutAttackParameters> {
public:
    static constexpr Persons::Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::SwordUppercut,
        .animationGap = 1.4f,
        .hitPlace = Hits::HitPlace::Head,
        .hitSound = Audio::FightingSoundKind::BiteNeck,
        .bloodyHitSound = Audio::FightingSoundKind::BiteNeck};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Attack::Parameters::Sword
