/*
 * Supplies the melee variant of the hobos' attack clips as constant pairs, with a table class that
 * presents them through the hobo marker. The template base does the work of building the map, so
 * this class has no body.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IHoboAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the hobos in the variant Headgut.
inline constexpr auto HeadgutHoboAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::HoboAnimatorState>;
    using enum Enums::Animators::States::HoboAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // Lists the same fourteen states as the Biface and Mara tables, so a state added for one hobo
    // variant should be considered for the others. MeleeHead answers five of them, among them
    // BehindKillSetKill, BrutalKillSetKill and KillFightSetKill.
    return std::array{
        Entry{.state = AttackRivalSetAttack1, .clip = MeleeBody},
        Entry{.state = AttackRivalSetAttack2, .clip = MeleeHead},
        Entry{.state = AttackRivalSetAttack3, .clip = MeleeSpin},
        Entry{.state = AttackFightSetAttack1, .clip = MeleeBody},
        Entry{.state = AttackFightSetAttack2, .clip = MeleeHead},
        Entry{.state = AttackFightSetAttack3, .clip = MeleeSpin},
        Entry{.state = AttackFightSetAttack4, .clip = MeleeUppercut},
        Entry{.state = KillRivalSetKill, .clip = MeleeJump},
        Entry{.state = BehindKillSetKill, .clip = MeleeHead},
        Entry{.state = BrutalKillSetKill, .clip = MeleeHead},
        Entry{.state = FootballKillSetAttackFootballKick, .clip = MeleeUppercut},
        Entry{.state = DownhillKillSetAttackJumpKill, .clip = JumpKill},
        Entry{.state = ChasmKillSetAttackJumpKill, .clip = JumpKillNoLoop},
        Entry{.state = KillFightSetKill, .clip = MeleeHead},
    };
}();

// The base takes its state type from the first row, not from the marker, so the two have to name
// the same enumeration.
class HeadgutHoboAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IHoboAttackAnimationClipsByStates, HeadgutHoboAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
