#pragma once

#include "animation/AnimatorSetTransitionProvider.h"
#include "animation/IAnimatorSetTransitions.h"
#include "animation/StateVocabularies.h"
#include "core/di/enumerable/EnumerableLazyResolver.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Core::Animations {

// A character's set router and the lazy list of its set tables, which the character's own installers register.
template <class TAnimatorState>
class AnimatorSetTransitionInstaller : public DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<AnimatorSetTransitionProvider<TAnimatorState>>()
            .template RegisterSingleton<
                DI::Enumerable::EnumerableLazyResolver<IAnimatorSetTransitions<TAnimatorState>>>();
    }
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorSetTransitionInstaller)

}  // namespace Kavu::Brask::Core::Animations
