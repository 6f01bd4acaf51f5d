#pragma once

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// The root of the capabilities a state handler may declare; an executor acts on the handlers that have its own.
struct IAnimatorStateHandlerAddon {
    virtual ~IAnimatorStateHandlerAddon() = default;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
