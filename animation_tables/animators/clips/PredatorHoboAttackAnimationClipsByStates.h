/*
 * Pairs hobo attack states with attack clips for one variant, as a constant array built at compile
 * time. The class at the end has no code of its own: it passes the array and the hobo interface to
 * the table base as template arguments, so the variant is fully described by its rows.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IHoboAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the hobos in the variant Predator.
inline constexpr auto PredatorHoboAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::HoboAnimatorState>;
    using enum Enums::Animators::States::HoboAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // The array takes its length from the rows, so adding one needs no count, but each element has
    // to be an Entry for that to work. A clip may serve several states: Swiping stands in five
    // rows, from AttackRivalSetAttack1 to KillFightSetKill, while the downhill and chasm jumps get
    // separate clips.
    return std::array{
        Entry{.state = AttackRivalSetAttack1, .clip = Swiping},
        Entry{.state = AttackRivalSetAttack2, .clip = Uppercut},
        Entry{.state = AttackRivalSetAttack3, .clip = HookHead},
        Entry{.state = AttackFightSetAttack1, .clip = Swiping},
        Entry{.state = AttackFightSetAttack2, .clip = Uppercut},
        Entry{.state = AttackFightSetAttack3, .clip = HookHead},
        Entry{.state = AttackFightSetAttack4, .clip = HookBody},
        Entry{.state = KillRivalSetKill, .clip = JumpPunch},
        Entry{.state = BehindKillSetKill, .clip = Swiping},
        Entry{.state = BrutalKillSetKill, .clip = Swiping},
        Entry{.state = FootballKillSetAttackFootballKick, .clip = Uppercut},
        Entry{.state = DownhillKillSetAttackJumpKill, .clip = JumpKill},
        Entry{.state = ChasmKillSetAttackJumpKill, .clip = JumpKillNoLoop},
        Entry{.state = KillFightSetKill, .clip = Swiping},
    };
}();

// The table is part of the base's type, so it is chosen at compile time and cannot be swapped on a
// live object.
class PredatorHoboAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IHoboAttackAnimationClipsByStates, PredatorHoboAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
