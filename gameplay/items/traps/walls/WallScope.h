/*
 * Wires the wall trap into dependency injection: the scope adds one installer to those of a
 * general trap, and that installer registers the wall factory as a singleton.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/traps/TrapScope.h"
#include "gameplay/items/traps/walls/path_items/WallFactory.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Walls::Installations {

class WallInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PathItems::WallFactory>();
    }
};

class WallScope : public Traps::Installations::TrapScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Without this base call, whatever TrapScope registers would be missing from a wall's
        // scope.
        TrapScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<WallInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Walls::Installations
