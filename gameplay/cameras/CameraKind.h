#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Cameras {

// The preset virtual cameras of a gameplay scene. Related presets share their group's tens; no member has 62.
#define KAVU_CAMERA_KIND(X)                                                                                    \
    X(None, 0) X(Initial, 1) X(Run, 10) X(DodgeRun, 11) X(RunDistant, 15) X(Intro, 20) X(Wall, 30)            \
    X(KillNearWall, 31) X(Fall, 50) X(Fight, 60) X(FightPendulum, 61) X(FightTutorial, 63) X(Chasm, 70)        \
    X(Downhill, 80) X(KillNearDownhill, 81) X(BrokenElectricFence, 90) X(TopOfBuilding, 120) X(Enemy, 140)    \
    X(Dog, 141) X(DogDistant, 142) X(CheckPoint, 150) X(Padlock, 160) X(Padlock2, 161) X(PlayerFpv, 170)       \
    X(Center, 190) X(EnemyBehind, 200) X(GiantAttacksGirl, 210) X(GiantTurnsToPlayer, 220)                     \
    X(ElectricFenceTrap, 230) X(ChasmTrap, 240)
KAVU_ENUM(CameraKind, std::int32_t, KAVU_CAMERA_KIND);

}  // namespace Kavu::Brask::Gameplay::Cameras
