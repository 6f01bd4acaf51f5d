/*
 * Extends the scope of a positionable path object with the road sign's own installer and the user
 * input installer for path items.
 */
#pragma once

#include "gameplay/items/road_signs/installations/RoadSignInstaller.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "timing/installations/PathItemsUserInputInstaller.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::Installations {

class RoadSignScope : public PathPositionableScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The override replaces the base method, so without this call the base scope's installers
        // would be missing.
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<RoadSignInstaller>()
            .RegisterInstaller<Timings::Installations::PathItemsUserInputInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::Installations
