#pragma once

namespace Kavu::Platform::DI {

class Container;

// A component that lies under no scope of a template instance is injected by the container that instantiates
// the template; the engine cannot call a Construct it does not know the type of, so such a component opts in
// here (usually `void InjectFrom(Container& c) override { InjectInto(c, *this); }`).
struct IInjectable {
    virtual ~IInjectable() = default;

    virtual void InjectFrom(Container& container) = 0;
};

}  // namespace Kavu::Platform::DI
