#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Progresses::Installations {

// The progress services and the factories that make the live services from a loaded progress.
class ProgressInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Application::Progresses::Installations
