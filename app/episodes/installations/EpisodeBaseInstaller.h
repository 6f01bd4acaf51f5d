/*
 * Declares an installer that inherits its constructors from KavuInstaller and overrides only the
 * step in which singletons are registered.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Episodes::Installations {

class EpisodeBaseInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Application::Episodes::Installations
