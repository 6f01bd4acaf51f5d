/*
 * Checks what an attack record takes from its interface when it states just its clip, delay, gap
 * and hit place: it is dodged at the head, where it also hits, has the normal effect, and comes
 * with the ordinary hit sounds and no pain sound.
 */
#include "persons/attack/parameters/IAttackParameters.h"

#include <gtest/gtest.h>

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"

namespace {

namespace Parameters = Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters;
namespace Hits = Kavu::Brask::Gameplay::Items::Persons::Hits;
using Kavu::Brask::Gameplay::Audio::FightingSoundKind;
using Kavu::Brask::Gameplay::Audio::PainSoundKind;
using Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;

// A record as most are written: only the clip, the timing and the place.
struct HeadHook : Parameters::IAttackParameters {
    AttackAnimationClip Key() const override { return AttackAnimationClip::HookHead; }
    float AnimationDelay() const override { return 0.15f; }
    float AnimationGap() const override { return 1.3f; }
    Hits::HitPlace HitPlace() const override { return Hits::HitPlace::Head; }
};

TEST(AttackParametersTest, ARecordThatOverridesNothingElseTakesTheDefaults) {
    // The record can be created only because the remaining members have bodies in the interface.
    // Making one of them pure virtual would break each record written this briefly.
    const HeadHook record;
    EXPECT_EQ(record.HitPlaceToDodge(), Hits::HitPlace::Head);
    EXPECT_EQ(record.HitEffect(), Hits::HitEffect::Normal);
    const auto sounds = record.Sounds();
    EXPECT_EQ(sounds.HitSound(), FightingSoundKind::Hit);
    EXPECT_EQ(sounds.BloodyHitSound(), FightingSoundKind::BloodyHit);
    EXPECT_EQ(sounds.Pain(), PainSoundKind::None);
}

}  // namespace
