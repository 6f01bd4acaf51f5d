/*
 * Names the spawner scopes that item keys point to within their group. Trap setups translate their
 * kinds into these values, and Spawner uses them to look up the scope that creates the item.
 * Different kinds may share one: DeadEnd of both DownTrapKind and SimpleTrapKind leads to
 * DeadEndTrap.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners::Keys {

// The spawner scope, one per key. `None` is no spawner; `Trap` has no setup.
#define KAVU_SPAWNER_KEY(X)                                                                                    \
    X(None, 0) X(Player, 10) X(MaraEnemy, 21) X(BifaceEnemy, 22) X(HeadgutEnemy, 23) X(PredatorEnemy, 24)      \
    X(ScorpionBoss, 33) X(WallTrap, 40) X(ElectricFenceTrap, 60) X(ChasmTrap, 70) X(DownhillTrap, 90)          \
    X(GroundEpisode1, 101) X(GroundEpisode2, 102) X(GroundEpisode3, 103) X(GroundEpisode4, 104)                \
    X(CheckPointStart, 111) X(CheckPointFinish, 112) X(StartPoint, 140) X(BrokenElectricFenceTrap, 150)        \
    X(Hydrant, 160) X(DeadEndTrap, 170) X(RoadSignBo, 190) X(ZombieDog, 200) X(GiantBoss, 210) X(Girl, 220)    \
    X(PropAd, 230) X(PropBusStop, 231) X(PropBench, 232) X(PropBarrel, 233) X(PropTrash, 240)                  \
    X(PropSign70, 250) X(Extra, 260) X(ExtraEpisode1, 261) X(ExtraEpisode2, 262) X(ExtraEpisode3, 263)         \
    X(ExtraEpisode3Tower, 264) X(ExtraEpisode3Billboards, 265) X(Prop, 270) X(PropEpisode1, 271)               \
    X(PropEpisode2, 272) X(Trap, 280) X(ExtraStuffEpisode1, 281) X(ExtraStuffEpisode2, 282)                    \
    X(ExtraStuffEpisode3, 283)
// The numbers do not follow those of the trap kinds: SimpleTrapKind::ElectricFence is 2 but
// ElectricFenceTrap is 60. Convert through a setup's mapping, not by a cast.
KAVU_ENUM(SpawnerKey, std::int32_t, KAVU_SPAWNER_KEY);

}  // namespace Kavu::Brask::Gameplay::Spawning::Spawners::Keys
