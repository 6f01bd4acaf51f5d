#pragma once

#include "persons/player/installations/HospitalStreetRunPlayerSoundsInstaller.h"
#include "persons/player/installations/PlayerVariantScope.h"
#include "persons/player/installations/UserInputHandlerInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The hospital street's player, who runs without run sounds.
class HospitalStreetPlayerScope
    : public PlayerVariantScope<HospitalStreetRunPlayerSoundsInstaller, UserInputHandlerInstaller> {};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
