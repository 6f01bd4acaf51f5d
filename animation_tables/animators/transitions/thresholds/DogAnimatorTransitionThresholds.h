/*
 * Holds the dogs' transitions as a compile-time table, one row per destination. Its source and
 * parameter pairs are the same five, in the same order, as those of DogAnimatorAnimationGroups, so
 * a pair added or removed here needs the same change there.
 */
#pragma once

#include <array>

#include "animation_tables/animators/transitions/thresholds/TransitionThresholdsRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds::Dog {

// The transition rows of the dogs, in registration order; a row without thresholds accepts every roll.
inline constexpr auto DogAnimatorTransitionThresholds = [] {
    using Row = TransitionThresholdsRow<Enums::Animators::States::DogAnimatorState>;
    using enum Enums::Animators::States::DogAnimatorState;
    using enum Enums::Animators::Parameters::AnimatorParameter;
    // No row sets thresholds, so each keeps 0 and 101, and rolls 1 and 100 both pass the strict
    // comparison. That suits a pair with a single row; a second row for the same pair would
    // overlap it unless both were given ranges.
    return std::array{
        Row{.name = "DogAnimatorAttackSetAttackAttackSetAttackTransitionThresholds",
            .sourceState = AttackSet,
            .parameter = Attack,
            .destinationState = AttackSetAttack},
        Row{.name = "DogAnimatorFailSetFailFailSetAttackTransitionThresholds",
            .sourceState = FailSet,
            .parameter = Fail,
            .destinationState = FailSetAttack},
        Row{.name = "DogAnimatorFailSetAttackDieFailSetDieTransitionThresholds",
            .sourceState = FailSetAttack,
            .parameter = Die,
            .destinationState = FailSetDie},
        Row{.name = "DogAnimatorKillSetAttackKillSetKillTransitionThresholds",
            .sourceState = KillSet,
            .parameter = Attack,
            .destinationState = KillSetKill},
        Row{.name = "DogAnimatorRunSetRunRunSetWalkTransitionThresholds",
            .sourceState = RunSet,
            .parameter = Run,
            .destinationState = RunSetWalk},
    };
}();

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Thresholds::Dog
