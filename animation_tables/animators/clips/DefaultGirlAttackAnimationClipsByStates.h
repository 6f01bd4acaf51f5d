/*
 * Defines the girl's short attack-clip list and the table class that serves it as a map through
 * her marker interface.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IGirlAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the girl of the hospital street in the variant Default.
inline constexpr auto DefaultGirlAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::GirlAnimatorState>;
    using enum Enums::Animators::States::GirlAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // States are matched exactly, so the row for AttackSet does not cover AttackSetKick; each
    // needs its own, though both name GirlKick. At least one row must remain, because the table
    // base reads its state type from the first.
    return std::array{
        Entry{.state = AttackSet, .clip = GirlKick},
        Entry{.state = AttackSetKick, .clip = GirlKick},
    };
}();

class DefaultGirlAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IGirlAttackAnimationClipsByStates, DefaultGirlAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
