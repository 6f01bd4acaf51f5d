/*
 * Holds the dogs' animation groups as a compile-time table. Each entry joins a source state and a
 * parameter to the destinations reachable from there, and TableAnimationGroup keeps a pointer to
 * its entry, which is sound because the table has static storage.
 */
#pragma once

#include <array>

#include "animation_tables/animators/transitions/groups/AnimationGroupRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Groups::Dog {

// The animation groups of the dogs, in registration order: one per source state and parameter of the rows,
// the destinations by ascending lower threshold of their rows.
inline constexpr auto DogAnimatorAnimationGroups = [] {
    using Group = AnimationGroupRow<Enums::Animators::States::DogAnimatorState>;
    using enum Enums::Animators::States::DogAnimatorState;
    using enum Enums::Animators::Parameters::AnimatorParameter;
    // The array's length is deduced, so a new group needs no count changed. A source state alone
    // or a parameter alone does not identify a group: Attack leaves both AttackSet and KillSet.
    // Each list here has one state, so States() gives a span of length 1.
    return std::array{
        Group{.name = "DogAnimatorAttackSetAttackAnimationGroup",
              .sourceState = AttackSet,
              .parameter = Attack,
              .destinationStates = {AttackSetAttack}},
        Group{.name = "DogAnimatorFailSetFailAnimationGroup",
              .sourceState = FailSet,
              .parameter = Fail,
              .destinationStates = {FailSetAttack}},
        Group{.name = "DogAnimatorFailSetAttackDieAnimationGroup",
              .sourceState = FailSetAttack,
              .parameter = Die,
              .destinationStates = {FailSetDie}},
        Group{.name = "DogAnimatorKillSetAttackAnimationGroup",
              .sourceState = KillSet,
              .parameter = Attack,
              .destinationStates = {KillSetKill}},
        Group{.name = "DogAnimatorRunSetRunAnimationGroup",
              .sourceState = RunSet,
              .parameter = Run,
              .destinationStates = {RunSetWalk}},
    };
}();

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Groups::Dog
