/*
 * Registers the bar's panel controller, the result sound controller and the presenter that drives
 * the panel. The presenter also takes a launcher in its constructor, which is registered by
 * PendulumLauncherInstaller, so both installers are needed.
 */
#include "timing/pendulum/PendulumInstaller.h"

#include "timing/input/controllers/UserInputSoundController.h"
#include "timing/pendulum/PendulumPresenter.h"
#include "timing/pendulum/controllers/PendulumController.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Installations {

void PendulumInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<Input::Controllers::UserInputSoundController>()
        .RegisterController<Controllers::PendulumController>();
}

void PendulumInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Presenters::PendulumPresenter>();
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Installations
