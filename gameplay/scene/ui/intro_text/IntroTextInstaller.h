/*
 * Binds the intro text's component and its presenter into a scope, each through the registrar for
 * its kind.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/scene/ui/intro_text/IntroTextPresenter.h"
#include "gameplay/scene/ui/intro_text/IntroTextScreenController.h"

namespace Kavu::Brask::Gameplay::UI::IntroText::Installations {

class IntroTextInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<IntroTextScreenController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // The presenter also injects IFadingScreenController, which is not registered here, so the
        // container must get it from another installer.
        registrar.RegisterSingleton<IntroTextPresenter>();
    }
};

}  // namespace Kavu::Brask::Gameplay::UI::IntroText::Installations
