/*
 * Registers what the girl's attack clips need: the factory in the first hook, and in the second
 * the table class that the factory's map points to.
 */
#include "animation_tables/factories/by_key/GirlAttackAnimationClipsByStatesFactoryInstaller.h"

#include "animation_tables/animators/clips/DefaultGirlAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/GirlAttackAnimationClipsByStatesFactory.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void GirlAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<GirlAttackAnimationClipsByStatesFactory>();
}

void GirlAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Registering the factory does not register its tables; this call does that, under the
    // concrete class named in the map.
    registrar.RegisterSingletonAsSelf<Animators::Clips::DefaultGirlAttackAnimationClipsByStates>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
