/*
 * Binds the end screen's component and the presenter that drives it into a scope.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/scene/ui/the_end/TheEndPresenter.h"
#include "gameplay/scene/ui/the_end/TheEndScreenController.h"

namespace Kavu::Brask::Gameplay::UI::TheEnd::Installations {

class TheEndInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<TheEndScreenController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // Of the presenter's three dependencies only the end screen is registered here; the cover
        // and the scene loader must come from other installers.
        registrar.RegisterSingleton<TheEndPresenter>();
    }
};

}  // namespace Kavu::Brask::Gameplay::UI::TheEnd::Installations
