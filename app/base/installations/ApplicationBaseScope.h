#pragma once

#include "core/di/lifetime_scopes/Scope.h"

namespace Kavu::Brask::Application::Base::Installations {

// The root of the object graph: what any scene needs (progress, episode base, ads, the slots of the run-time
// services). Every scene loaded later builds its scopes as children of it.
class ApplicationBaseScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Application::Base::Installations
