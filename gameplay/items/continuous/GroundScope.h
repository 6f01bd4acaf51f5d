/*
 * Wires up the container of a ground piece by adding the stretching controller and the item
 * factory to what a positionable scope installs.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/continuous/ContinuousPathItemController.h"
#include "gameplay/items/continuous/GroundFactory.h"
#include "gameplay/positioning/PathPositionableScope.h"

namespace Kavu::Brask::Gameplay::Items::Continuous {

class GroundInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // GroundFactory asks for IContinuousPathItemController, which this controller lists among
        // its interfaces; without this line nothing in this installer would supply it.
        registrar.RegisterController<ContinuousPathItemController>();
    }

    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<GroundFactory>();
    }
};

// The item scope of a ground piece: a positionable scope with the piece's stretching controller.
class GroundScope : public PathPositionableScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The override replaces the base version, so the positionable scope's own installers are
        // lost unless they are registered here.
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<GroundInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
