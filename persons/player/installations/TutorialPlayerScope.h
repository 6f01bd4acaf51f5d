#pragma once

#include "persons/player/installations/PlayerRunSoundsInstaller.h"
#include "persons/player/installations/PlayerVariantScope.h"
#include "persons/player/installations/TutorialUserInputHandlerInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The tutorial episode's player: its taps go through the tutorial's handler.
class TutorialPlayerScope : public PlayerVariantScope<PlayerRunSoundsInstaller, TutorialUserInputHandlerInstaller> {};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
