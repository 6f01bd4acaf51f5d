#pragma once

#include "persons/IAnimationSoundController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds {

// The running loops of the player; a loop already playing goes on unrestarted.
struct IPlayerAnimationSoundController : public virtual IAnimationSoundController {
    using Bases = Platform::DI::List<IAnimationSoundController>;

    virtual void Run() = 0;
    virtual void FastRun() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds
