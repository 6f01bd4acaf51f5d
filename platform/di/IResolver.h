#pragma once

#include <string>

namespace Kavu::Platform::DI {

// The resolving side of a container. Its origin is the text of the scope that built it, beginning with the
// scope's scene-object name and a blank; empty when no scope built it.
struct IResolver {
    virtual ~IResolver() = default;

    virtual std::string OriginText() const = 0;
};

}  // namespace Kavu::Platform::DI
