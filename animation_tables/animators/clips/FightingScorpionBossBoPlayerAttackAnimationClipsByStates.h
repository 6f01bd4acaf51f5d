/*
 * Lists, for one player variant, which clip each attack state plays, and closes the shared table
 * template over that list. The rows are constants; the map that callers see is filled from them by
 * the inherited GetClipsByStates.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the player in the variant FightingScorpionBossBo.
inline constexpr auto FightingScorpionBossBoPlayerAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::PlayerAnimatorState>;
    using enum Enums::Animators::States::PlayerAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // Rows are written to the map from top to bottom, so a state listed twice would end up with
    // its later clip. Otherwise order has no effect, and KillFightSetKill12 can stand apart from
    // KillFightSetKill11; both give BoHitCombo.
    return std::array{
        Entry{.state = AttackRivalSetPunchFlying, .clip = FlyingPunch},
        Entry{.state = AttackRivalSetKickFlying, .clip = BoHitFatality},
        Entry{.state = AttackFightSetPunchBody, .clip = BoHitBody},
        Entry{.state = AttackFightSetPunchUppercut, .clip = BoHitUppercut},
        Entry{.state = AttackFightSetKickHigh, .clip = BoHitSpear},
        Entry{.state = AttackFightSetKickLow, .clip = BoHitLegs},
        Entry{.state = AttackDogRivalSetAttack, .clip = BoHitUppercut},
        Entry{.state = KillFightSetKill11, .clip = BoHitCombo},
        Entry{.state = KillFightSetKill2, .clip = BoHitFatality},
        Entry{.state = PropSetBreakBottom, .clip = BoHitLegs},
        Entry{.state = KillFightSetKill12, .clip = BoHitCombo},
    };
}();

// Shares its marker with the other player tables, but its own array makes its base a distinct
// type.
class FightingScorpionBossBoPlayerAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IPlayerAttackAnimationClipsByStates,
                                       FightingScorpionBossBoPlayerAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
