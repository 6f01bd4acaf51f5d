/*
 * Extends the shared `Scope` with the hub's own installers through a single override,
 * `RegisterInstallers`.
 */
#pragma once

#include "core/di/lifetime_scopes/Scope.h"

namespace Kavu::Brask::SafeSpaces::Installations {

// The hub scene's scope.
class SafeSpaceScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::SafeSpaces::Installations
