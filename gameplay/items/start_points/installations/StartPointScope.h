#pragma once

#include "gameplay/items/start_points/installations/StartPointInstaller.h"
#include "gameplay/items/traps/TrapScope.h"

namespace Kavu::Brask::Gameplay::Items::StartPoints::Installations {

// The item scope of a start point: a trap's scope that makes start points.
class StartPointScope : public Traps::Installations::TrapScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        TrapScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<StartPointInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::StartPoints::Installations
