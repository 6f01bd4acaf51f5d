#pragma once

#include "gameplay/items/installations/PathItemScope.h"
#include "gameplay/positioning/MovableInstaller.h"
#include "gameplay/positioning/PathFollowerInstaller.h"
#include "gameplay/positioning/PathItemInstaller.h"
#include "gameplay/positioning/VerticalForcesInstaller.h"
#include "gameplay/positioning/VerticalPositionInstaller.h"

namespace Kavu::Brask::Gameplay {

// The scope of a person: the movable presenter's tick comes first, so each frame applies the pose computed in
// the frame before, then the path follower and the forces compute the next.
class PathFollowerScope : public Items::Installations::PathItemScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathItemScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<MovableInstaller>()
            .RegisterInstaller<PathItemInstaller>()
            .RegisterInstaller<PathFollowerInstaller>()
            .RegisterInstaller<VerticalForcesInstaller>()
            .RegisterInstaller<VerticalPositionInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay
