/*
 * Maps the hobos' attack states to clips for one more variant, through a constant array and a
 * class that hands it to the shared table template. Callers reach it by the same marker as the
 * other hobo tables.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IHoboAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the hobos in the variant Mara.
inline constexpr auto MaraHoboAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::HoboAnimatorState>;
    using enum Enums::Animators::States::HoboAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // The same clip can sit on different states in different variants: PunchZombie belongs to
    // AttackRivalSetAttack1 here but to AttackRivalSetAttack2 in Biface. The downhill and chasm
    // kills keep separate rows, since one plays JumpKill and the other JumpKillNoLoop.
    return std::array{
        Entry{.state = AttackRivalSetAttack1, .clip = PunchZombie},
        Entry{.state = AttackRivalSetAttack2, .clip = HookZombie},
        Entry{.state = AttackRivalSetAttack3, .clip = KickZombie},
        Entry{.state = AttackFightSetAttack1, .clip = PunchZombie},
        Entry{.state = AttackFightSetAttack2, .clip = HookZombie},
        Entry{.state = AttackFightSetAttack3, .clip = KickZombie},
        Entry{.state = AttackFightSetAttack4, .clip = BiteZombie},
        Entry{.state = KillRivalSetKill, .clip = BiteLayZombie},
        Entry{.state = BehindKillSetKill, .clip = PunchZombie},
        Entry{.state = BrutalKillSetKill, .clip = BiteZombie},
        Entry{.state = FootballKillSetAttackFootballKick, .clip = KickZombie},
        Entry{.state = DownhillKillSetAttackJumpKill, .clip = JumpKill},
        Entry{.state = ChasmKillSetAttackJumpKill, .clip = JumpKillNoLoop},
        Entry{.state = KillFightSetKill, .clip = BiteZombie},
    };
}();

// Its array argument alone separates this base from those of the Biface and Headgut tables.
class MaraHoboAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IHoboAttackAnimationClipsByStates, MaraHoboAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
