/*
 * Registers the hub's score display: the display controller, and the presenter that drives it as a
 * singleton. Unlike the gameplay installer it registers no popup, since this presenter takes none.
 */
#pragma once

#include "app/scores/SafeSpaceScorePresenter.h"
#include "app/scores/ScoreDisplayController.h"
#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Application::Scores {

class SafeSpaceScoreInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<ScoreDisplayController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<SafeSpaceScorePresenter>();
    }
};

}  // namespace Kavu::Brask::Application::Scores
