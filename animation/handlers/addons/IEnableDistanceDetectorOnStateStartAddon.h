#pragma once

#include "animation/handlers/addons/IAnimatorStateHandlerAddon.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// Declared by some run-set handlers; no executor serves it, so a handler that has it behaves as one without.
struct IEnableDistanceDetectorOnStateStartAddon : public virtual IAnimatorStateHandlerAddon {
    using Bases = Platform::DI::List<IAnimatorStateHandlerAddon>;

    virtual bool EnableDistanceDetectorsOnStateStart() const = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
