/*
 * Registers the dogs' attack-clip factory and the table it can choose, through two separate hooks,
 * one for each kind of registrar.
 */
#include "animation_tables/factories/by_key/DogAttackAnimationClipsByStatesFactoryInstaller.h"

#include "animation_tables/animators/clips/ZombieDogAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/DogAttackAnimationClipsByStatesFactory.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void DogAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<DogAttackAnimationClipsByStatesFactory>();
}

void DogAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Registered under its concrete type because the factory's map names that class, not the
    // interface. A class added to the map needs its own registration here.
    registrar.RegisterSingletonAsSelf<Animators::Clips::ZombieDogAttackAnimationClipsByStates>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
