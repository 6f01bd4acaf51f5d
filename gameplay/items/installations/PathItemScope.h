/*
 * Gives item scopes the one step IPathItemScope leaves open.
 */
#pragma once

#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/items/installations/IPathItemScope.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Installations {

// The base of every item scope.
class PathItemScope : public Core::DI::LifetimeScopes::Scope, public virtual IPathItemScope {
public:
    using Interfaces = Platform::DI::List<IPathItemScope>;

protected:
    // The creation knows the parameter type and the scope knows the factories, so the scope hands
    // itself over to be resolved from.
    void CreatePathItem(PathItemCreation& creation) override { creation.Create(*this); }
};

}  // namespace Kavu::Brask::Gameplay::Items::Installations
