/*
 * Turns one list of set and state names into the enumeration for a single animator. The same short
 * state name recurs under several sets: `Rage` follows `BehindKillSet`, `BrutalKillSet`,
 * `InitialSet` and others, and each is a state of its own. To find a state's set, take the set
 * name that begins it, not one found inside it: `FailAttackRivalSetTurn` belongs to
 * `FailAttackRivalSet`, though it also contains `AttackRivalSet` and `RivalSet`. Sets that look
 * parallel need not match: `AttackFightSet` has attacks 1 to 4, `AttackRivalSet` only 1 to 3.
 */
#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// The hobo enemies' animator states; all four hobo characters share them.
// In name order, which lists each set (a name ending in "Set") followed by its states, whose names begin with the
// set's name.
#define KAVU_HOBO_ANIMATOR_STATE(X)      \
    X(AttackFightSet)                    \
    X(AttackFightSetAttack1)             \
    X(AttackFightSetAttack2)             \
    X(AttackFightSetAttack3)             \
    X(AttackFightSetAttack4)             \
    X(AttackRivalSet)                    \
    X(AttackRivalSetAttack1)             \
    X(AttackRivalSetAttack2)             \
    X(AttackRivalSetAttack3)             \
    X(BackwardFightSet)                  \
    X(BackwardFightSetBackward)          \
    X(BehindKillSet)                     \
    X(BehindKillSetKill)                 \
    X(BehindKillSetRage)                 \
    X(BrutalKillSet)                     \
    X(BrutalKillSetKill)                 \
    X(BrutalKillSetRage)                 \
    X(ChasmKillSet)                      \
    X(ChasmKillSetAttackJumpKill)        \
    X(ChasmKillSetFall)                  \
    X(ChasmKillSetJump)                  \
    X(ChasmKillSetScream)                \
    X(DieFightSet)                       \
    X(DieFightSetBodyStagger)            \
    X(DieFightSetDie)                    \
    X(DieFightSetHeadStagger)            \
    X(DieFightSetLegsStagger)            \
    X(DieFightSetStunned)                \
    X(DieRivalSet)                       \
    X(DieRivalSetDie)                    \
    X(DownhillKillSet)                   \
    X(DownhillKillSetAttackJumpKill)     \
    X(DownhillKillSetFall)               \
    X(DownhillKillSetJumpDown)           \
    X(FailAttackRivalSet)                \
    X(FailAttackRivalSetRage)            \
    X(FailAttackRivalSetTurn)            \
    X(FailFightSet)                      \
    X(FailFightSetFail)                  \
    X(FailRivalSet)                      \
    X(FailRivalSetBlock)                 \
    X(FailRivalSetFail)                  \
    X(FightSet)                          \
    X(FightSetIdleAggressive)            \
    X(FightSetRunToAttack)               \
    X(FootballKillSet)                   \
    X(FootballKillSetAttackFootballKick) \
    X(ForwardFightSet)                   \
    X(ForwardFightSetForward)            \
    X(HitReactFightSet)                  \
    X(HitReactFightSetBody)              \
    X(HitReactFightSetHead)              \
    X(HitReactFightSetLegs)              \
    X(HitReactFightSetRage)              \
    X(HitReactRivalSet)                  \
    X(HitReactRivalSetHitReact)          \
    X(HitReactRivalSetRage)              \
    X(HitReactRivalSetStandUp)           \
    X(InitialSet)                        \
    X(InitialSetRage)                    \
    X(InitialSetRun)                     \
    X(KillFightSet)                      \
    X(KillFightSetKill)                  \
    X(KillFightSetRage)                  \
    X(KillFightSetRun)                   \
    X(KillRivalSet)                      \
    X(KillRivalSetIdleVictory)           \
    X(KillRivalSetKill)                  \
    X(KillRivalSetMoveBack)              \
    X(KillRivalSetMoveToKill)            \
    X(RivalSet)                          \
    X(RivalSetRun)                       \
    X(RivalSetTurn)
// Some names here, such as `DieFightSetStunned`, also occur in the giant boss's list, and since a
// value is made from the name alone they have the same value in both enumerations. A raw number
// therefore does not tell which animator it belongs to; keep the enumeration type with it. The
// last list line has no backslash, so a name added after `RivalSetTurn` needs one put on that
// line, and a `//` comment inside the list would swallow the names after it.
KAVU_HASH_ENUM(HoboAnimatorState, KAVU_HOBO_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
