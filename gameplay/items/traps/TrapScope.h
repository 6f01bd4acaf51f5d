#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/traps/TrapAward.h"
#include "gameplay/positioning/PathPositionableScope.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Installations {

class TrapInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Score::TrapAward>();
    }
};

// The common scope of the traps, the start point and the check point: an item that stands where it is placed and
// carries the trap award.
class TrapScope : public PathPositionableScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<TrapInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Installations
