#pragma once

#include "animation/KavuAnimator.h"
#include "animation/handlers/addons/ApplyRootMotionDuringStateAddonExecutor.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Core::Animations {

// Binds the animator of a character that moves by root motion. The root-motion component, the default enabler,
// the presenter, the switcher and the positioner join this list, in that order around the wrapper and the
// executor, with the kinematics they belong to.
template <class TAnimatorState>
class RootMotionAnimatorInstaller : public DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<KavuAnimator<TAnimatorState>>();
        registrar.RegisterSingleton<Handlers::Addons::ApplyRootMotionDuringStateAddonExecutor>();
    }
};

}  // namespace Kavu::Brask::Core::Animations
