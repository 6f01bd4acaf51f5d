/*
 * Lists the text keys once, as an X-macro from which KAVU_ENUM declares TextKey. A key added here
 * also needs an entry in TextProvider's table, or GetText throws for it.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Texts {

// The keys of the user-visible texts.
#define KAVU_TEXT_KEY(X)                                                                                        \
    X(None, 0) X(Play, 1) X(Upgrade, 2) X(Health, 3) X(DamagePerHit, 4) X(Reaction, 5) X(Episode1, 6)           \
    X(Episode2, 7) X(Episode3, 8) X(Episode4, 9) X(Cancel, 10) X(FullyUpgraded, 11) X(Replay, 12)               \
    X(GameOver, 13) X(TheEnd, 14) X(Great, 15) X(Awesome, 16) X(Amazing, 17) X(Flawlessly, 18) X(Pray, 19)      \
    X(Wasted, 20) X(WakeUp, 21) X(Try, 22) X(TryAgain, 23) X(Yes, 24) X(No, 25) X(Fantastic, 26) X(Hmm, 27)     \
    X(Settings, 28) X(Music, 29) X(Sounds, 30) X(ResetProgress, 31) X(Continue, 32) X(Thursday, 33)          \
    X(Saturday, 34) X(Skip, 35) X(KeyFound, 36) X(Close, 37) X(SomethingWentWrong, 38)
// Each number is written out in the list, so a key inserted in the middle does not shift the
// others.
KAVU_ENUM(TextKey, std::int32_t, KAVU_TEXT_KEY);

}  // namespace Kavu::Brask::Application::Texts
