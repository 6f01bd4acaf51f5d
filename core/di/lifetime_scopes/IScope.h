#pragma once

#include <string_view>

namespace Kavu::Brask::Core::DI::LifetimeScopes {

struct IScope {
    virtual ~IScope() = default;

    // Appends `suffix` to the name of the scope's scene object.
    virtual void SetSceneObjectNameSuffix(std::string_view suffix) = 0;
};

}  // namespace Kavu::Brask::Core::DI::LifetimeScopes
