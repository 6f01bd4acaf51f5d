/*
 * Provides another player variant of the attack-clip table: a constant array of pairs, and a class
 * that the shared template turns into a map from state to clip.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the player in the variant FightingScorpionBoss.
inline constexpr auto FightingScorpionBossPlayerAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::PlayerAnimatorState>;
    using enum Enums::Animators::States::PlayerAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // Six of the nine rows name KickLowBeginning, so those states differ only as keys here.
    // KillFightSetKill11 and KillFightSetKill12, which the FightingScorpionBossBo and GiantBoss
    // tables list, have no row, so the loop that fills the map never writes them.
    return std::array{
        Entry{.state = AttackRivalSetPunchFlying, .clip = FlyingPunch},
        Entry{.state = AttackRivalSetKickFlying, .clip = FlyingKick},
        Entry{.state = AttackFightSetPunchBody, .clip = KickLowBeginning},
        Entry{.state = AttackFightSetPunchUppercut, .clip = KickLowBeginning},
        Entry{.state = AttackFightSetKickHigh, .clip = KickLowBeginning},
        Entry{.state = AttackFightSetKickLow, .clip = KickLowBeginning},
        Entry{.state = AttackDogRivalSetAttack, .clip = KickLowBeginning},
        Entry{.state = KillFightSetKill2, .clip = FlyingKick},
        Entry{.state = PropSetBreakBottom, .clip = KickLowBeginning},
    };
}();

// Adds no members; the marker and the array given to the base are all that set this variant apart.
class FightingScorpionBossPlayerAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IPlayerAttackAnimationClipsByStates,
                                       FightingScorpionBossPlayerAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
