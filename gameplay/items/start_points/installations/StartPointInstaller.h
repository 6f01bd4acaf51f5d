/*
 * Registers the start point factory as a singleton of the scope; the item factory it depends on
 * has to come from another registration.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/start_points/path_items/StartPointFactory.h"

namespace Kavu::Brask::Gameplay::Items::StartPoints::Installations {

class StartPointInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PathItems::StartPointFactory>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::StartPoints::Installations
