/*
 * Holds the scorpion boss's attack clips as compile-time pairs and publishes them as a table
 * behind the boss's marker interface. The inherited code turns the pairs into a map when asked.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the scorpion boss in the variant NoBo.
inline constexpr auto NoBoScorpionBossAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::ScorpionBossAnimatorState>;
    using enum Enums::Animators::States::ScorpionBossAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // Each of the eight states has a clip of its own, so changing a row affects one attack only.
    // The designated initialisers must keep state before clip, the order in which
    // AttackAnimationClipEntry declares them.
    return std::array{
        Entry{.state = AttackFightSetUppercutWeak, .clip = ScorpUppercutWeak},
        Entry{.state = AttackFightSetPunch2, .clip = ScorpPunch2},
        Entry{.state = AttackFightSetScorpSpin, .clip = ScorpSpin},
        Entry{.state = AttackFightSetScorpUppercutStrong, .clip = ScorpUppercutStrong},
        Entry{.state = AttackFightSetScorpPunch, .clip = ScorpPunch},
        Entry{.state = AttackFightSetScorpPunch2BackSide, .clip = ScorpPunch2BackSide},
        Entry{.state = AttackFightSetScorpSpear, .clip = ScorpSpear},
        Entry{.state = KillFightSetKill, .clip = ScorpKick},
    };
}();

// The distinct class name gives this variant its own type, while the marker is what any scorpion
// boss table has in common.
class NoBoScorpionBossAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IScorpionBossAttackAnimationClipsByStates,
                                       NoBoScorpionBossAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
