/*
 * Registers the player attack-clip factory and the tables it can choose from, in two separate
 * steps. The factory goes in through the ordinary singleton registrar, while the tables go in
 * under their own concrete types.
 */
#include "animation_tables/factories/by_key/PlayerAttackAnimationClipsByStatesFactoryInstaller.h"

#include "animation_tables/animators/clips/FightingElectricScorpionBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingScorpionBossBoPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingScorpionBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/GiantBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/RunnerBoPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/RunnerPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/PlayerAttackAnimationClipsByStatesFactory.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The six tables are not registered here; RegisterSingletonsAsSelf adds them, so both methods are
// needed for a complete setup.
void PlayerAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<PlayerAttackAnimationClipsByStatesFactory>();
}

void PlayerAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // All six tables implement one interface, so registering them by concrete type keeps them
    // apart. The list mirrors the map in ImplementationsByKey: a type named there and missing here
    // would have no registration from this installer.
    registrar.RegisterSingletonAsSelf<Animators::Clips::RunnerPlayerAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::RunnerBoPlayerAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::FightingScorpionBossPlayerAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::FightingScorpionBossBoPlayerAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::FightingElectricScorpionBossPlayerAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::GiantBossPlayerAttackAnimationClipsByStates>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
