#pragma once

#include "persons/player/installations/PlayerRunSoundsInstaller.h"
#include "persons/player/installations/PlayerVariantScope.h"
#include "persons/player/installations/UserInputHandlerInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The player of the ordinary episodes.
class PlayerScope : public PlayerVariantScope<PlayerRunSoundsInstaller, UserInputHandlerInstaller> {};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
