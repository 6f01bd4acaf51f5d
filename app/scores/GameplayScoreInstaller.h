#pragma once

#include "app/scores/GameplayScorePresenter.h"
#include "app/scores/ScoreDisplayController.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/scene/IPopupController.h"

namespace Kavu::Brask::Application::Scores {

// The score display of a gameplay scene, with the popup component under the same scope.
class GameplayScoreInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // The popup component, whatever its class, as the one interface the presenters use.
        registrar.RegisterControllerAsSelf<Gameplay::IPopupController>();
        registrar.RegisterController<ScoreDisplayController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<GameplayScorePresenter>();
    }
};

}  // namespace Kavu::Brask::Application::Scores
