#pragma once

#include <memory>

#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/scene/installations/GameplaySpawnersController.h"

namespace Kavu::Brask::Gameplay::Installations {

// The base installers of every gameplay scene: the episode scenes' scope and the hospital street's derive from it.
class GameplayBaseScope : public Core::DI::LifetimeScopes::Scope {
public:
    // Set by content.
    std::shared_ptr<GameplaySpawnersController> _gameplaySpawnersController;

    void OnDestroy() override;

protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Installations
