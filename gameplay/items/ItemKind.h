#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Items {

// The kind of a path item; the key of the per-kind handler and reach-gap tables.
#define KAVU_ITEM_KIND(X)                                                                                      \
    X(Unknown, 0) X(Wall, 10) X(ElectricFence, 20) X(Player, 30) X(Chasm, 50) X(Hobo, 60) X(Downhill, 80)     \
    X(Ground, 90) X(CheckPoint, 100) X(Extra, 110) X(StartPoint, 130) X(BrokenElectricFence, 140)              \
    X(Hydrant, 150) X(DeadEnd, 160) X(ScorpionBoss, 170) X(RoadSign, 190) X(Dog, 200) X(GiantBoss, 210)        \
    X(Girl, 220) X(Prop, 230)
KAVU_ENUM(ItemKind, std::int32_t, KAVU_ITEM_KIND);

}  // namespace Kavu::Brask::Gameplay::Items
