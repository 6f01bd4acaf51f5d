/*
 * Pairs the player's attack states with attack clips for one variant. The rows are a compile-time
 * constant, and the class below merely joins them to the player interface through the shared table
 * base.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the player in the variant Runner.
inline constexpr auto RunnerPlayerAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::PlayerAnimatorState>;
    using enum Enums::Animators::States::PlayerAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // The clip can't be derived from the state's name: AttackFightSetPunchUppercut plays JabLeft,
    // while Uppercut belongs to AttackDogRivalSetAttack. Two clips are used twice, FlyingKick also
    // for KillFightSetKill2 and KickLow also for PropSetBreakBottom, so a clip alone doesn't tell
    // which state it came from.
    return std::array{
        Entry{.state = AttackRivalSetPunchFlying, .clip = FlyingPunch},
        Entry{.state = AttackRivalSetKickFlying, .clip = FlyingKick},
        Entry{.state = AttackFightSetPunchBody, .clip = PunchBody2},
        Entry{.state = AttackFightSetPunchUppercut, .clip = JabLeft},
        Entry{.state = AttackFightSetKickHigh, .clip = KickHigh},
        Entry{.state = AttackFightSetKickLow, .clip = KickLow},
        Entry{.state = AttackDogRivalSetAttack, .clip = Uppercut},
        Entry{.state = KillFightSetKill11, .clip = KickBazooka},
        Entry{.state = KillFightSetKill2, .clip = FlyingKick},
        Entry{.state = PropSetBreakBottom, .clip = KickLow},
        Entry{.state = KillFightSetKill12, .clip = PunchSuper},
    };
}();

// The interface is keyed by the player's states, so the rows must use PlayerAnimatorState too.
class RunnerPlayerAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IPlayerAttackAnimationClipsByStates, RunnerPlayerAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
