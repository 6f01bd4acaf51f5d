/*
 * Pairs the giant boss's attack states with clips at compile time and exposes them through the
 * boss's marker interface. The shared table base copies the rows into a map on request; the class
 * itself only selects the marker and the array.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IGiantBossAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the giant boss in the variant Default.
inline constexpr auto DefaultGiantBossAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::GiantBossAnimatorState>;
    using enum Enums::Animators::States::GiantBossAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // Rival and fight states are separate keys even where they share a clip, so GiantUppercut is
    // listed three times, for AttackRivalSetUppercut, AttackFightSetUppercut and KillFightSetKill.
    // Changing one of these rows leaves the other two as they are.
    return std::array{
        Entry{.state = AttackRivalSetKick, .clip = GiantKick},
        Entry{.state = AttackRivalSetPunchFast, .clip = GiantPunchFast},
        Entry{.state = AttackRivalSetUppercut, .clip = GiantUppercut},
        Entry{.state = KillRivalSetPunchDown, .clip = PunchDown},
        Entry{.state = AttackFightSetUppercut, .clip = GiantUppercut},
        Entry{.state = AttackFightSetKick, .clip = GiantKick},
        Entry{.state = AttackFightSetClap, .clip = GiantClap},
        Entry{.state = AttackFightSetPunchFast, .clip = GiantPunchFast},
        Entry{.state = AttackFightSetKickKnee, .clip = GiantKickKnee},
        Entry{.state = KillFightSetKill, .clip = GiantUppercut},
    };
}();

class DefaultGiantBossAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IGiantBossAttackAnimationClipsByStates, DefaultGiantBossAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
