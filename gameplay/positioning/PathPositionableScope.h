#pragma once

#include "gameplay/items/installations/PathItemScope.h"
#include "gameplay/positioning/PathItemInstaller.h"
#include "gameplay/positioning/PathPositionableInstaller.h"
#include "gameplay/positioning/VerticalPositionInstaller.h"

namespace Kavu::Brask::Gameplay {

// The scope of an item that stands where it is placed: traps, props, hydrants, road signs, extras and ground.
class PathPositionableScope : public Items::Installations::PathItemScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathItemScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<PathPositionableInstaller>()
            .RegisterInstaller<PathItemInstaller>()
            .RegisterInstaller<VerticalPositionInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay
