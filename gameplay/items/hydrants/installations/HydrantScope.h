/*
 * Puts together the container scope of a hydrant: what a positionable path item has, then
 * movement, vertical forces, the hydrant's own parts and the user input of path items.
 */
#pragma once

#include "gameplay/items/hydrants/installations/HydrantInstaller.h"
#include "gameplay/positioning/MovableInstaller.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/VerticalForcesInstaller.h"
#include "timing/installations/PathItemsUserInputInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Installations {

class HydrantScope : public PathPositionableScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // This override replaces the base's, so the call has to stay, or the hydrant would lose
        // the installers of PathPositionableScope.
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<MovableInstaller>()
            .RegisterInstaller<VerticalForcesInstaller>()
            .RegisterInstaller<HydrantInstaller>()
            .RegisterInstaller<Timings::Installations::PathItemsUserInputInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Installations
