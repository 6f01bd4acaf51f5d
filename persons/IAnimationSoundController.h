#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// The sound source that a person's animation events play on; disabled, it plays nothing until enabled again.
struct IAnimationSoundController : public virtual Core::Utils::ICanBeEnabled {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled>;

    // Stops what the source is playing, enabled or not; a person without such sounds does nothing.
    virtual void Stop() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
