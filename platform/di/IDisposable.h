#pragma once

namespace Kavu::Platform::DI {

// What a container calls, in reverse build order, on the singletons and scoped objects it built when its scope
// ends.
struct IDisposable {
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

}  // namespace Kavu::Platform::DI
