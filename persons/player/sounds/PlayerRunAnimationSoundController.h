/*
 * Plays the player's two running loops on the source it inherits from AnimationSoundController,
 * for callers that know just the interface.
 */
#pragma once

#include "persons/AnimationSoundController.h"
#include "persons/player/sounds/IPlayerAnimationSoundController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds {

class PlayerRunAnimationSoundController : public AnimationSoundController,
                                          public virtual IPlayerAnimationSoundController {
public:
    using Interfaces = Platform::DI::List<IPlayerAnimationSoundController>;

    // Set by content.
    Clip _fastRunSound;
    Clip _runSound;

    // Uses the continuing call because a restart at each repeated request would keep the loop at
    // its beginning.
    void Run() override { ContinueOrStopAndPlay(_runSound, true); }
    void FastRun() override { ContinueOrStopAndPlay(_fastRunSound, true); }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds
