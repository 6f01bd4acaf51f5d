#pragma once

// The sixteen reach-gap classes of the player's table.
#include "reactions/reached/kinds/chasms/ChasmGap.h"
#include "reactions/reached/kinds/check_points/CheckPointGap.h"
#include "reactions/reached/kinds/dead_ends/DeadEndGap.h"
#include "reactions/reached/kinds/downhills/DownhillGap.h"
#include "reactions/reached/kinds/electric/broken_fences/BrokenElectricFenceGap.h"
#include "reactions/reached/kinds/electric/fences/ElectricFenceGap.h"
#include "reactions/reached/kinds/enemies/bosses/giant/GiantBossGap.h"
#include "reactions/reached/kinds/enemies/bosses/scorpion/ScorpionBossGap.h"
#include "reactions/reached/kinds/enemies/dogs/DogGap.h"
#include "reactions/reached/kinds/enemies/hobos/HoboGap.h"
#include "reactions/reached/kinds/hydrants/HydrantGap.h"
#include "reactions/reached/kinds/npcs/girls/GirlGap.h"
#include "reactions/reached/kinds/props/PropGap.h"
#include "reactions/reached/kinds/road_signs/RoadSignGap.h"
#include "reactions/reached/kinds/start_points/StartPointGap.h"
#include "reactions/reached/kinds/walls/WallGap.h"
