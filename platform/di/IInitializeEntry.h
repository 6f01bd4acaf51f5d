#pragma once

namespace Kavu::Platform::DI {

// Built at the end of its container's build, in registration order; Initialize() runs then, before the other
// components of the activation batch wake.
struct IInitializeEntry {
    virtual ~IInitializeEntry() = default;

    virtual void Initialize() = 0;
};

}  // namespace Kavu::Platform::DI
