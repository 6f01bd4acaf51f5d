#pragma once

#include "gameplay/scene/installations/GameplayBaseScope.h"

namespace Kavu::Brask::Gameplay::Installations {

// The root scope of an episode scene: the base installers, then the tap input, the presenters, the camera start
// and the sounds.
class GameplayScope : public GameplayBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Installations
