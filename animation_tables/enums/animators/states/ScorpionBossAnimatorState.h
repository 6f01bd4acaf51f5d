/*
 * Feeds a list of set and state names to `KAVU_HASH_ENUM` to get the enumeration for one animator.
 * Variants of a state are told apart by a number at the end, as in `HitReactFightSetHead1` and
 * `HitReactFightSetHead2`, and that number is simply part of the name. Numbering need not start at
 * 1: `AttackFightSetPunch2` has no `AttackFightSetPunch1` beside it. A set may also stand without
 * states, as `InitialSet` does, followed directly by `KillFightSet`. Do not assume that a name
 * exists because a similar one does.
 */
#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// The scorpion boss's animator states.
// In name order, which lists each set (a name ending in "Set") followed by its states, whose names begin with the
// set's name.
#define KAVU_SCORPION_BOSS_ANIMATOR_STATE(X) \
    X(AttackFightSet)                        \
    X(AttackFightSetPunch2)                  \
    X(AttackFightSetScorpPunch)              \
    X(AttackFightSetScorpPunch2BackSide)     \
    X(AttackFightSetScorpSpear)              \
    X(AttackFightSetScorpSpin)               \
    X(AttackFightSetScorpUppercutStrong)     \
    X(AttackFightSetUppercutWeak)            \
    X(BackwardFightSet)                      \
    X(BackwardFightSetBackward)              \
    X(BuildingSet)                           \
    X(BuildingSetFall)                       \
    X(BuildingSetHardLand)                   \
    X(BuildingSetJump)                       \
    X(BuildingSetRageBottom90)               \
    X(BuildingSetRageTop)                    \
    X(BuildingSetTurnLeft)                   \
    X(DieFightSet)                           \
    X(DieFightSetBodyStagger)                \
    X(DieFightSetDie1)                       \
    X(DieFightSetDie2)                       \
    X(DieFightSetDie3)                       \
    X(DieFightSetDie4)                       \
    X(DieFightSetDieFatality)                \
    X(DieFightSetHeadStagger)                \
    X(DieFightSetLegsStagger)                \
    X(DieFightSetRage1)                      \
    X(DieFightSetRage2)                      \
    X(DieFightSetRage3)                      \
    X(DieFightSetRage4)                      \
    X(DieFightSetRageStagger)                \
    X(FailFightSet)                          \
    X(FailFightSetFail)                      \
    X(FightSet)                              \
    X(FightSetIdleAggressiveRage1)           \
    X(FightSetIdleAggressiveRage2)           \
    X(FightSetRunToAttack)                   \
    X(ForwardFightSet)                       \
    X(ForwardFightSetForward)                \
    X(HitReactFightSet)                      \
    X(HitReactFightSetBody1)                 \
    X(HitReactFightSetBody2)                 \
    X(HitReactFightSetHead1)                 \
    X(HitReactFightSetHead2)                 \
    X(HitReactFightSetLegs1)                 \
    X(HitReactFightSetLegs2)                 \
    X(HitReactRivalSet)                      \
    X(HitReactRivalSetHitReact)              \
    X(HitReactRivalSetRage)                  \
    X(HitReactRivalSetStepBack)              \
    X(InitialSet)                            \
    X(KillFightSet)                          \
    X(KillFightSetKill)                      \
    X(KillFightSetRun)                       \
    X(RageFightSet)                          \
    X(RageFightSetRage1)                     \
    X(RageFightSetRage2)                     \
    X(RivalSet)                              \
    X(RivalSetRun)
// A shared set name does not mean shared states: the hobos have `HitReactFightSetBody`, while here
// the same set holds `HitReactFightSetBody1` and `HitReactFightSetBody2`. The whole spelling
// decides the value, so a constant for one character cannot simply be used for another. Each name
// may stand in the list once, since a second entry would declare the same enumerator again.
KAVU_HASH_ENUM(ScorpionBossAnimatorState, KAVU_SCORPION_BOSS_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
