/*
 * Builds up the dog's registrations in layers. DogScope first calls DogBaseScope, which first
 * calls EnemyScope, so each layer adds its installers after those it rests on. The scopes name
 * installers, and the installers in turn name the services. What a dog needs whichever way it is
 * made sits in the base pair, and what makes it sits in the outer pair.
 */
#include "enemies/dogs/installations/DogScopes.h"

#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation_tables/animators/installers/DogAnimatorInstaller.h"
#include "animation_tables/factories/by_key/DogAttackAnimationClipsByStatesFactoryInstaller.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/dogs/animations/DogAnimations.h"
#include "enemies/dogs/factories/DogFactories.h"
#include "enemies/dogs/path_items/Dog.h"
#include "enemies/dogs/sounds/DogAnimationSoundController.h"
#include "enemies/dogs/values/DogValues.h"
#include "persons/PersonPresenter.h"
#include "persons/fightings/HitPlaceDamageProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Installations {

using DogState = Generated::Enums::Animators::States::DogAnimatorState;

void DogBaseInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    // The sound component goes in as a controller, apart from the singletons; the run state's
    // handler asks for it by its interface.
    registrar.RegisterController<Sounds::DogAnimationSoundController>();
}

void DogBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Animations::ZombieDogAnimatorSetProvider>()
        .RegisterSingleton<Animations::DogAnimatorControllerProvider>()
        .RegisterSingleton<DogDamagePerHitFactory>()
        .RegisterSingleton<DogHealthValue>()
        .RegisterSingleton<Fightings::HitPlaceDamageProvider>()
        .RegisterSingleton<DogAward>()
        .RegisterSingleton<PersonPresenter>();
}

void DogInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // Kept out of the base installer, so that a scope resting on DogBaseScope alone has no dog
    // factory and may bring its own.
    registrar.RegisterSingleton<PathItems::DogFactory>();
}

void DogBaseScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // The override replaces the enemy scope's method, so without this call the dog would lose the
    // whole enemy recipe.
    EnemyScope::RegisterInstallers(registrar);
    registrar.RegisterInstaller<Core::Animations::NoRootMotionAnimatorInstaller<DogState>>()
        .RegisterInstaller<Generated::Animators::Installers::DogAnimatorInstaller>()
        .RegisterInstaller<DogBaseInstaller>()
        .RegisterInstaller<Animations::DogAnimatorSetTransitionInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::DogItemHandlerFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::DogReachedItemGapFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::DogAttackAnimationClipsByStatesFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::DogTimingActionsFactoryInstaller>();
}

void DogScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    DogBaseScope::RegisterInstallers(registrar);
    // The random values come with this scope and not with the base, so another scope derived from
    // DogBaseScope gets none unless it registers them itself.
    registrar.RegisterInstaller<Core::Animations::RandomValuesInstaller<DogState>>().RegisterInstaller<DogInstaller>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Installations
