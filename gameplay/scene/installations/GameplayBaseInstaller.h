#pragma once

#include "core/di/installers/KavuCustomInstaller.h"
#include "gameplay/scene/installations/GameplayCustomInstaller.h"

namespace Kavu::Brask::Gameplay::Installations {

// The spawning, registry, chaser, mode and screen services of every gameplay scene, after the group scope
// factory of its custom step.
class GameplayBaseInstaller : public Core::DI::Installers::KavuCustomInstaller<GameplayCustomInstaller> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override;
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Installations
