/*
 * Lists the state names of one animator in an X-macro and hands that list to `KAVU_HASH_ENUM`,
 * which builds the enumeration from it. The list is the one place to edit: a name added or removed
 * there changes the enumeration with it. Several sets come in a Fight and a Rival form, and both
 * can hold the same move, as with `AttackFightSetKick` and `AttackRivalSetKick`. Those are
 * separate states, so calling code must name the one in the right set.
 */
#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// The giant boss's animator states. `Block` belongs to no set: its name holds no set name.
// In name order, which lists each set (a name ending in "Set") followed by its states, whose names begin with the
// set's name.
#define KAVU_GIANT_BOSS_ANIMATOR_STATE(X) \
    X(AttackFightSet)                     \
    X(AttackFightSetClap)                 \
    X(AttackFightSetForward)              \
    X(AttackFightSetJumpBack)             \
    X(AttackFightSetKick)                 \
    X(AttackFightSetKickKnee)             \
    X(AttackFightSetPunchFast)            \
    X(AttackFightSetUppercut)             \
    X(AttackRivalSet)                     \
    X(AttackRivalSetKick)                 \
    X(AttackRivalSetPunchFast)            \
    X(AttackRivalSetUppercut)             \
    X(BackwardFightSet)                   \
    X(BackwardFightSetBackward)           \
    X(Block)                              \
    X(DieFightSet)                        \
    X(DieFightSetBodyStagger)             \
    X(DieFightSetDie)                     \
    X(DieFightSetHeadStagger)             \
    X(DieFightSetLegsStagger)             \
    X(DieFightSetStunned)                 \
    X(FailFightSet)                       \
    X(FailFightSetBlock)                  \
    X(FailFightSetTaunt)                  \
    X(FailRivalSet)                       \
    X(FailRivalSetFail)                   \
    X(FightSet)                           \
    X(FightSetIdleAggressive)             \
    X(FightSetRunToAttack)                \
    X(ForwardFightSet)                    \
    X(ForwardFightSetForward)             \
    X(HitReactFightSet)                   \
    X(HitReactFightSetBody)               \
    X(HitReactFightSetHead)               \
    X(HitReactFightSetLegs)               \
    X(HitReactRivalSet)                   \
    X(HitReactRivalSetHitReact)           \
    X(HitReactRivalSetJumpBack)           \
    X(KillFightSet)                       \
    X(KillFightSetKill)                   \
    X(KillFightSetRun)                    \
    X(KillFightSetVictory)                \
    X(KillRivalSet)                       \
    X(KillRivalSetIdleVictory)            \
    X(KillRivalSetMoveToKill)             \
    X(KillRivalSetPunchDown)              \
    X(RivalSet)                           \
    X(RivalSetRun)                        \
    X(RunSet)                             \
    X(RunSetLaugh)                        \
    X(RunSetThreatenGirl)                 \
    X(RunSetTurnInIdle)
// The list macro is passed by name, without arguments, so the preprocessor leaves it unexpanded
// until `KAVU_HASH_ENUM` gives it an `X` to apply to each name. A value follows from the spelling
// alone: renaming `Block` changes its value, while moving it elsewhere in the list does not.
KAVU_HASH_ENUM(GiantBossAnimatorState, KAVU_GIANT_BOSS_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
