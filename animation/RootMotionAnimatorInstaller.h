#pragma once

#include "animation/KavuAnimator.h"
#include "animation/StateVocabularies.h"
#include "animation/handlers/addons/ApplyRootMotionDuringStateAddonExecutor.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/deactivation/activators/positioning/root_motion/RootMotionPositioner.h"
#include "gameplay/positioning/DefaultRootMotionEnabler.h"
#include "gameplay/positioning/RootMotionController.h"
#include "gameplay/positioning/RootMotionPresenter.h"
#include "gameplay/positioning/RootMotionSwitcher.h"

namespace Kavu::Brask::Core::Animations {

// Binds the animator of a character that moves by root motion: the root-motion component on the animated
// object, the wrapper, the objects that switch the person's pose between its path and its animation, and the
// positioner that places the person in one step.
template <class TAnimatorState>
class RootMotionAnimatorInstaller : public DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Gameplay::RootMotionController>();
    }
    void RegisterSingletons(DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<KavuAnimator<TAnimatorState>>();
        registrar.RegisterSingleton<Gameplay::DefaultRootMotionEnabler>()
            .RegisterSingleton<Gameplay::RootMotionPresenter>()
            .RegisterSingleton<Gameplay::RootMotionSwitcher>()
            .RegisterSingleton<Handlers::Addons::ApplyRootMotionDuringStateAddonExecutor>()
            .RegisterSingleton<Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning::RootMotion::
                                   RootMotionPositioner>();
    }
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(RootMotionAnimatorInstaller)

}  // namespace Kavu::Brask::Core::Animations
