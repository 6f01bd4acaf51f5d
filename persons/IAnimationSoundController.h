#pragma once

namespace Kavu::Brask::Gameplay::Items::Persons {

// The sound source that a person's animation events play on.
struct IAnimationSoundController {
    virtual ~IAnimationSoundController() = default;

    // Stops what the source is playing; a person without such sounds does nothing.
    virtual void Stop() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
