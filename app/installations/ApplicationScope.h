#pragma once

#include "app/base/installations/ApplicationBaseScope.h"

namespace Kavu::Brask::Application::Installations {

// The application scene's scope: everything of the base scope, then the launcher, the scene loader, the episode
// builders, the balances, analytics and remote configuration.
class ApplicationScope : public Base::Installations::ApplicationBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Application::Installations
