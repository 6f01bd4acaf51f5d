#pragma once

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// The sound plays from the state's start and stops at its finish.
template <class TSoundKind>
struct IPlaySoundOnStateStartAddon : public virtual IAnimatorStateHandlerAddon {
    using Bases = Platform::DI::List<IAnimatorStateHandlerAddon>;

    virtual TSoundKind SoundKind() const = 0;
    virtual bool Loop() const { return false; }
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
