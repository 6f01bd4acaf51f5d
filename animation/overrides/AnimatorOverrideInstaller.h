#pragma once

#include "animation/StateVocabularies.h"
#include "animation/overrides/AnimatorOverridesController.h"
#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Core::Animations::Overrides {

// Every person scope lists it: the character's overrides controller, found on the scope's object.
template <class TAnimatorState>
class AnimatorOverrideInstaller : public DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<AnimatorOverridesController>();
    }
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorOverrideInstaller)

}  // namespace Kavu::Brask::Core::Animations::Overrides
