/*
 * Registers the parts of the on-screen bar tutorial with the container, the hint controllers in
 * one step and the objects that use or accompany them in the other.
 */
#include "timing/tutorial/TrapTutorialInstaller.h"

#include "timing/tutorial/SlowMotionItemProvider.h"
#include "timing/tutorial/TrapTutorialPresenter.h"
#include "timing/tutorial/controllers/ArrowTutorialController.h"
#include "timing/tutorial/controllers/GestureTutorialController.h"
#include "timing/tutorial/controllers/texts/ArrowTextTutorialController.h"
#include "timing/tutorial/controllers/texts/GestureTextTutorialController.h"
#include "timing/tutorial/managers/TutorialManagerFactory.h"

namespace Kavu::Brask::Gameplay::Tutorials::Installations {

// These four are the counterparts of the four controller interfaces in TrapTutorialPresenter's
// Inject list; dropping one would leave that presenter without a dependency.
void TrapTutorialInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<Controllers::Texts::GestureTextTutorialController>()
        .RegisterController<Controllers::Texts::ArrowTextTutorialController>()
        .RegisterController<Controllers::Gestures::GestureTutorialController>()
        .RegisterController<Controllers::Arrows::ArrowTutorialController>();
}

// The slow-motion entry is the factory, not a group: one shared factory still makes a separate
// group on each Create call.
void TrapTutorialInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Presenters::TrapTutorialPresenter>()
        .RegisterSingleton<Managers::TutorialManagerFactory>()
        .RegisterSingleton<Presenters::SlowMotionItemProviderFactory>();
}

}  // namespace Kavu::Brask::Gameplay::Tutorials::Installations
