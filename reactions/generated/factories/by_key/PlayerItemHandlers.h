#pragma once

// The handler classes of the player's table.
#include "reactions/reached/kinds/chasms/ChasmHandler.h"
#include "reactions/reached/kinds/check_points/CheckPointHandler.h"
#include "reactions/reached/kinds/dead_ends/DeadEndHandler.h"
#include "reactions/reached/kinds/downhills/DownhillHandler.h"
#include "reactions/reached/kinds/electric/broken_fences/BrokenElectricFenceHandler.h"
#include "reactions/reached/kinds/electric/fences/ElectricFenceHandler.h"
#include "reactions/reached/kinds/enemies/bosses/giant/GiantBossHandler.h"
#include "reactions/reached/kinds/enemies/bosses/scorpion/ScorpionBossHandler.h"
#include "reactions/reached/kinds/enemies/dogs/DogHandler.h"
#include "reactions/reached/kinds/enemies/hobos/HoboHandler.h"
#include "reactions/reached/kinds/hydrants/HydrantHandler.h"
#include "reactions/reached/kinds/npcs/girls/GirlHandler.h"
#include "reactions/reached/kinds/props/PropHandler.h"
#include "reactions/reached/kinds/road_signs/RoadSignHandler.h"
#include "reactions/reached/kinds/start_points/StartPointHandler.h"
#include "reactions/reached/kinds/walls/WallHandler.h"
