/*
 * Declares the vocabulary of attack clips from a single list of names. The list is a macro that
 * applies whatever macro it is given to each name in turn, and KAVU_HASH_ENUM receives it to build
 * the enum, so adding a clip means adding one line. Each entry but the last ends in a backslash;
 * dropping one cuts the list short, and a double-slash comment inside it would swallow the entries
 * that follow.
 */
#pragma once

#include <cstdint>

#include "platform/animation/NameHash.h"

namespace Kavu::Brask::Generated::Enums::Animators::Clips {

// The attack clips, the key under which an attack's timing and hit data are found.
#define KAVU_ATTACK_ANIMATION_CLIP(X) \
    X(Bite)                           \
    X(BiteInRun)                      \
    X(BiteLayZombie)                  \
    X(BiteZombie)                     \
    X(BoHitBody)                      \
    X(BoHitCombo)                     \
    X(BoHitFatality)                  \
    X(BoHitLegs)                      \
    X(BoHitSpear)                     \
    X(BoHitUppercut)                  \
    X(FlyingKick)                     \
    X(FlyingPunch)                    \
    X(FootballKick)                   \
    X(GiantClap)                      \
    X(GiantKick)                      \
    X(GiantKickKnee)                  \
    X(GiantPunchFast)                 \
    X(GiantUppercut)                  \
    X(GirlKick)                       \
    X(HeadButtZombie)                 \
    X(HookBody)                       \
    X(HookHead)                       \
    X(HookZombie)                     \
    X(JabLeft)                        \
    X(JumpKill)                       \
    X(JumpKillNoLoop)                 \
    X(JumpPunch)                      \
    X(KickBazooka)                    \
    X(KickHigh)                       \
    X(KickLow)                        \
    X(KickLowBeginning)               \
    X(KickZombie)                     \
    X(KnifeSlash)                     \
    X(MeleeBody)                      \
    X(MeleeHead)                      \
    X(MeleeJump)                      \
    X(MeleeSpin)                      \
    X(MeleeUppercut)                  \
    X(PunchBody2)                     \
    X(PunchDown)                      \
    X(PunchSuper)                     \
    X(PunchUpZombie)                  \
    X(PunchZombie)                    \
    X(ScorpKick)                      \
    X(ScorpPunch)                     \
    X(ScorpPunch2)                    \
    X(ScorpPunch2BackSide)            \
    X(ScorpSpear)                     \
    X(ScorpSpin)                      \
    X(ScorpUppercutStrong)            \
    X(ScorpUppercutWeak)              \
    X(Swiping)                        \
    X(SwordSlashHorizontal)           \
    X(SwordSlashInSlide)              \
    X(SwordUppercut)                  \
    X(TwoHandsZombie)                 \
    X(Uppercut)
// As with AnimatorParameter, built by the same macro, a value follows from the name and not from
// the position. Entries can therefore be inserted or moved without changing the others, while
// renaming a clip changes its value, and any data keyed by the old value no longer matches.
KAVU_HASH_ENUM(AttackAnimationClip, KAVU_ATTACK_ANIMATION_CLIP);

}  // namespace Kavu::Brask::Generated::Enums::Animators::Clips
