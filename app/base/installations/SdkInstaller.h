#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Base::Installations {

// The outside services (remote configuration, analytics, ad network) that the game otherwise reaches as the
// SDKs' own static entry points, offered to injection from the engine's instances.
class SdkInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Application::Base::Installations
