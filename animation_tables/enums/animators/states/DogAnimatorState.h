#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::States {

// The dogs' animator states.
// In name order, which lists each set (a name ending in "Set") followed by its states, whose names begin with the
// set's name.
#define KAVU_DOG_ANIMATOR_STATE(X) \
    X(AttackSet)                   \
    X(AttackSetAttack)             \
    X(AttackSetBark)               \
    X(AttackSetGoToKillSet)        \
    X(FailSet)                     \
    X(FailSetAttack)               \
    X(FailSetDie)                  \
    X(KillSet)                     \
    X(KillSetKill)                 \
    X(KillSetWalk)                 \
    X(RunSet)                      \
    X(RunSetBark)                  \
    X(RunSetRun)                   \
    X(RunSetStaring)               \
    X(RunSetWalk)
KAVU_HASH_ENUM(DogAnimatorState, KAVU_DOG_ANIMATOR_STATE);

}  // namespace Kavu::Brask::Generated::Enums::Animators::States
