#pragma once

#include "gameplay/items/props/installations/PropInstaller.h"
#include "gameplay/positioning/MovableInstaller.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/VerticalForcesInstaller.h"
#include "timing/installations/PathItemsUserInputInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Props::Installations {

// The item scope of a prop: it stands where it is placed, moves and falls as a body does, and is tapped on itself.
class PropScope : public PathPositionableScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<MovableInstaller>()
            .RegisterInstaller<VerticalForcesInstaller>()
            .RegisterInstaller<PropInstaller>()
            .RegisterInstaller<Timings::Installations::PathItemsUserInputInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Installations
