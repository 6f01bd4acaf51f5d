#pragma once

#include "persons/IAnimationSoundController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Sounds {

// The dog's running loop; its other sounds are its clips' own cues.
struct IDogAnimationSoundController : public virtual IAnimationSoundController {
    using Bases = Platform::DI::List<IAnimationSoundController>;

    virtual void Run() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Sounds
