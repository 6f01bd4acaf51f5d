#pragma once

namespace Kavu::Platform::DI {

// Built at the end of its container's build; Tick() runs in update phase (b) of every frame from the next one
// until its scope is disposed.
struct ITickEntry {
    virtual ~ITickEntry() = default;

    virtual void Tick() = 0;
};

}  // namespace Kavu::Platform::DI
