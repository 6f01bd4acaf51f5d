/*
 * Registers the scorpion boss attack-clip factory through one registrar and its three tables
 * through another, the tables under their own concrete types.
 */
#include "animation_tables/factories/by_key/ScorpionBossAttackAnimationClipsByStatesFactoryInstaller.h"

#include "animation_tables/animators/clips/BoScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ElectricScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/NoBoScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/ScorpionBossAttackAnimationClipsByStatesFactory.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// Covers the factory alone; the tables it names come from RegisterSingletonsAsSelf.
void ScorpionBossAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<ScorpionBossAttackAnimationClipsByStatesFactory>();
}

void ScorpionBossAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // Keep this list in step with ImplementationsByKey of the factory: a new variant with a table
    // of its own needs a line in both.
    registrar.RegisterSingletonAsSelf<Animators::Clips::BoScorpionBossAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::ElectricScorpionBossAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::NoBoScorpionBossAttackAnimationClipsByStates>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
