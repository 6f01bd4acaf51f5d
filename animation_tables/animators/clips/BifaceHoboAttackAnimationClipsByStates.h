/*
 * Holds a compile-time list of state and clip pairs for the hobos and wraps it in a table class.
 * The inherited GetClipsByStates walks the list and returns a newly filled map, so editing a row
 * is enough to change a clip.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IHoboAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the hobos in the variant Biface.
inline constexpr auto BifaceHoboAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::HoboAnimatorState>;
    using enum Enums::Animators::States::HoboAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // The array length is deduced from the rows, so a new row needs no count. The state is the key
    // and a clip may serve several: PunchZombie plays for AttackRivalSetAttack2,
    // AttackFightSetAttack2 and BehindKillSetKill.
    return std::array{
        Entry{.state = AttackRivalSetAttack1, .clip = TwoHandsZombie},
        Entry{.state = AttackRivalSetAttack2, .clip = PunchZombie},
        Entry{.state = AttackRivalSetAttack3, .clip = PunchUpZombie},
        Entry{.state = AttackFightSetAttack1, .clip = TwoHandsZombie},
        Entry{.state = AttackFightSetAttack2, .clip = PunchZombie},
        Entry{.state = AttackFightSetAttack3, .clip = PunchUpZombie},
        Entry{.state = AttackFightSetAttack4, .clip = HeadButtZombie},
        Entry{.state = KillRivalSetKill, .clip = PunchDown},
        Entry{.state = BehindKillSetKill, .clip = PunchZombie},
        Entry{.state = BrutalKillSetKill, .clip = PunchUpZombie},
        Entry{.state = FootballKillSetAttackFootballKick, .clip = FootballKick},
        Entry{.state = DownhillKillSetAttackJumpKill, .clip = JumpKill},
        Entry{.state = ChasmKillSetAttackJumpKill, .clip = JumpKillNoLoop},
        Entry{.state = KillFightSetKill, .clip = PunchUpZombie},
    };
}();

// The array is passed by reference as a template argument; being inline, it is one object across
// all source files, so the base is the same type in each.
class BifaceHoboAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IHoboAttackAnimationClipsByStates, BifaceHoboAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
