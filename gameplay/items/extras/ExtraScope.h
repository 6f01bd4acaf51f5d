/*
 * Wires up the container of a scenery item by adding its item factory to what a positionable scope
 * installs.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/extras/ExtraFactory.h"
#include "gameplay/positioning/PathPositionableScope.h"

namespace Kavu::Brask::Gameplay::Items::Extras {

class ExtraInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<ExtraFactory>();
    }
};

// The item scope of an extra: a positionable scope that makes Extra items.
class ExtraScope : public PathPositionableScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Called explicitly because this override hides the base version; without it the
        // positionable scope's installers would be missing.
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<ExtraInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Extras
