/*
 * Names the kinds of NPC; NpcSetup throws for None.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Npcs {

#define KAVU_NPC_KIND(X) X(None, 0) X(Girl, 1)
KAVU_ENUM(NpcKind, std::int32_t, KAVU_NPC_KIND);

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Npcs
