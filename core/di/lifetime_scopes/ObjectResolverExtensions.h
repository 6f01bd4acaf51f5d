#pragma once

#include <string>

namespace Kavu::Platform::DI {
struct IResolver;
}

namespace Kavu::Brask::Core::DI::LifetimeScopes {

// The "Origin" datum of the composition core's errors: the scene-object name of the scope that built a
// container. Never fails: fixed texts stand in for what it cannot read.
class ObjectResolverExtensions {
public:
    static std::string GetOriginDisplayName(const Platform::DI::IResolver* objectResolver);
};

}  // namespace Kavu::Brask::Core::DI::LifetimeScopes
