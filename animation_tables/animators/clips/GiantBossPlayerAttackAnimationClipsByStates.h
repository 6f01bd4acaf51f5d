/*
 * Assigns blade clips to the player's attack states for one variant and wraps them in a table
 * class. Lookup data is produced by the inherited GetClipsByStates, which copies the rows into a
 * new map at each call.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the player in the variant GiantBoss.
inline constexpr auto GiantBossPlayerAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::PlayerAnimatorState>;
    using enum Enums::Animators::States::PlayerAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // Covers the same eleven states as the FightingScorpionBossBo table, with other clips.
    // SwordSlashInSlide serves five of them and SwordUppercut four, so a state's name does not
    // tell its clip: AttackRivalSetPunchFlying plays SwordSlashInSlide.
    return std::array{
        Entry{.state = AttackRivalSetPunchFlying, .clip = SwordSlashInSlide},
        Entry{.state = AttackRivalSetKickFlying, .clip = SwordSlashInSlide},
        Entry{.state = AttackFightSetPunchBody, .clip = SwordSlashHorizontal},
        Entry{.state = AttackFightSetPunchUppercut, .clip = SwordUppercut},
        Entry{.state = AttackFightSetKickHigh, .clip = KnifeSlash},
        Entry{.state = AttackFightSetKickLow, .clip = SwordSlashInSlide},
        Entry{.state = AttackDogRivalSetAttack, .clip = SwordUppercut},
        Entry{.state = KillFightSetKill11, .clip = SwordUppercut},
        Entry{.state = KillFightSetKill2, .clip = SwordSlashInSlide},
        Entry{.state = PropSetBreakBottom, .clip = SwordSlashInSlide},
        Entry{.state = KillFightSetKill12, .clip = SwordUppercut},
    };
}();

// The marker is the player's because the rows are keyed by PlayerAnimatorState; GiantBoss is only
// the variant here.
class GiantBossPlayerAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IPlayerAttackAnimationClipsByStates, GiantBossPlayerAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
