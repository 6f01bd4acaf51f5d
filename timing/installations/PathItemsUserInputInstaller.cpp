/*
 * Registers what a path item needs for taps and hints: its input controller, the arrow and gesture
 * tutorial controllers with their text counterparts, and two singletons, the item's subscriber and
 * the tap-zone presenter. The code passes only types to the registrars and builds no instance
 * itself.
 */
#include "timing/installations/PathItemsUserInputInstaller.h"

#include "timing/input/controllers/ItemUserInputController.h"
#include "timing/input/presenters/TapZonePresenter.h"
#include "timing/input/subscription/PathItemUserInputSubscriber.h"
#include "timing/tutorial/controllers/ArrowTutorialController.h"
#include "timing/tutorial/controllers/GestureTutorialController.h"
#include "timing/tutorial/controllers/texts/ArrowTextTutorialController.h"
#include "timing/tutorial/controllers/texts/GestureTextTutorialController.h"

namespace Kavu::Brask::Gameplay::Timings::Installations {

void PathItemsUserInputInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    // Each arrow or gesture tutorial is a pair, one controller for the hint and one for its text,
    // so keep both registered.
    registrar.RegisterController<Input::Controllers::ItemUserInputController>()
        .RegisterController<Tutorials::Controllers::Arrows::ArrowTutorialController>()
        .RegisterController<Tutorials::Controllers::Gestures::GestureTutorialController>()
        .RegisterController<Tutorials::Controllers::Texts::ArrowTextTutorialController>()
        .RegisterController<Tutorials::Controllers::Texts::GestureTextTutorialController>();
}

void PathItemsUserInputInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Input::Subscription::PathItemUserInputSubscriber>()
        .RegisterSingleton<Input::Presenters::TapZonePresenter>();
}

}  // namespace Kavu::Brask::Gameplay::Timings::Installations
