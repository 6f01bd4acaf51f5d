#pragma once

// The handler classes of the player's table.
#include "reactions/reached/kinds/walls/WallHandler.h"
