/*
 * Pairs the dog's attack states with bite clips for one variant, as a constant array that the
 * shared table base receives as a template argument together with the dog interface.
 */
#pragma once

#include <array>

#include "animation_tables/animators/clips/AttackAnimationClipsTable.h"
#include "animation_tables/animators/clips/IDogAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Clips {

// The attack clips of the dogs in the variant Zombie.
inline constexpr auto ZombieDogAttackAnimationClips = [] {
    using Entry = AttackAnimationClipEntry<Enums::Animators::States::DogAnimatorState>;
    using enum Enums::Animators::States::DogAnimatorState;
    using enum Enums::Animators::Clips::AttackAnimationClip;
    // Only KillSetKill gets the standing Bite; the other three rows share BiteInRun. FailSet has a
    // row beside FailSetAttack, so both states lead to the same clip.
    return std::array{
        Entry{.state = AttackSetAttack, .clip = BiteInRun},
        Entry{.state = KillSetKill, .clip = Bite},
        Entry{.state = FailSetAttack, .clip = BiteInRun},
        Entry{.state = FailSet, .clip = BiteInRun},
    };
}();

// An empty class: the rows above are all that sets it apart.
class ZombieDogAttackAnimationClipsByStates final
    : public AttackAnimationClipsTable<IDogAttackAnimationClipsByStates, ZombieDogAttackAnimationClips> {};

}  // namespace Kavu::Brask::Generated::Animators::Clips
