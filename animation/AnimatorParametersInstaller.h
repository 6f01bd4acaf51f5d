/*
 * Registers, as singletons, the classes that index a character's groups, create its selectors and
 * list the parameters leading into a state. They depend on one another through their interfaces:
 * the selector provider takes the factory, and the group provider takes the lazy resolver of
 * groups. The transition rows, the random source and the set transition provider they also need
 * are not registered here, so the container must get them from another installer.
 */
#pragma once

#include "animation/AnimationGroupProvider.h"
#include "animation/AnimationGroupTransitionsProviderFactory.h"
#include "animation/AnimationSelectorProvider.h"
#include "animation/AnimatorParametersProvider.h"
#include "animation/IAnimationGroup.h"
#include "animation/StateVocabularies.h"
#include "core/di/enumerable/EnumerableLazyResolver.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Core::Animations {

// The group and selection machinery of a character.
template <class TAnimatorState>
class AnimatorParametersInstaller : public DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<AnimationGroupProvider<TAnimatorState>>();
        registrar.RegisterSingleton<AnimatorParametersProvider<TAnimatorState>>();
        registrar.RegisterSingleton<DI::Enumerable::EnumerableLazyResolver<IAnimationGroup<TAnimatorState>>>();
        registrar.RegisterSingleton<AnimationSelectorProvider<TAnimatorState>>();
        registrar.RegisterSingleton<AnimationGroupTransitionsProviderFactory<TAnimatorState>>();
    }
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorParametersInstaller)

}  // namespace Kavu::Brask::Core::Animations
