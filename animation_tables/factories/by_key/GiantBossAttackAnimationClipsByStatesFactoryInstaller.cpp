/*
 * Makes the giant boss's attack-clip factory and its default table known to the container, the
 * factory through one registrar and the table through the other.
 */
#include "animation_tables/factories/by_key/GiantBossAttackAnimationClipsByStatesFactoryInstaller.h"

#include "animation_tables/animators/clips/DefaultGiantBossAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/GiantBossAttackAnimationClipsByStatesFactory.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void GiantBossAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The factory's `Interfaces` list names the interface it serves.
    registrar.RegisterSingleton<GiantBossAttackAnimationClipsByStatesFactory>();
}

void GiantBossAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Must be the same class that `ImplementationsByKey` gives for `Default`; if one is replaced,
    // replace the other too.
    registrar.RegisterSingletonAsSelf<Animators::Clips::DefaultGiantBossAttackAnimationClipsByStates>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
