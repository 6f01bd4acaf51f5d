/*
 * Registers the canvas's input controller, and as singletons the subscription manager and the
 * subscriber.
 */
#include "timing/installations/CanvasUserInputInstaller.h"

#include "timing/input/controllers/CanvasUserInputController.h"
#include "timing/input/subscription/UserInputSubscriber.h"
#include "timing/input/subscription/UserInputSubscriptionManager.h"

namespace Kavu::Brask::Gameplay::Timings::Installations {

void CanvasUserInputInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<Input::Controllers::CanvasUserInputController>();
}

void CanvasUserInputInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The flag and the event live in the manager instance, so its users must share one to see the
    // same gate open.
    registrar.RegisterSingleton<Input::Subscription::UserInputSubscriptionManager>()
        .RegisterSingleton<Input::Subscription::UserInputSubscriber>();
}

}  // namespace Kavu::Brask::Gameplay::Timings::Installations
