#pragma once

#include "persons/IAnimationSoundController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Sounds {

// An enemy's running loop and its cry of disappointment after a missed blow.
struct IEnemyAnimationSoundController : public virtual IAnimationSoundController {
    using Bases = Platform::DI::List<IAnimationSoundController>;

    virtual void Run() = 0;
    virtual void Disappointment() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Sounds
