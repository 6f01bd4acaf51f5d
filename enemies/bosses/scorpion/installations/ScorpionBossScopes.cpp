/*
 * Builds the boss's dependency scopes by chaining installer registrations from the general to the
 * specific. Each override calls its parent first and then adds its own installers to the same
 * registrar, so the scene's boss gets the enemy set, then the set common to this boss, then two of
 * its own. The state enum behind the alias is also the one the enemy scope is instantiated with,
 * so the templated installers work on the same states.
 */
#include "enemies/bosses/scorpion/installations/ScorpionBossScopes.h"

#include "animation/RandomValuesInstaller.h"
#include "animation/RootMotionAnimatorInstaller.h"
#include "animation_tables/animators/installers/ScorpionBossAnimatorInstaller.h"
#include "animation_tables/factories/by_key/ScorpionBossAttackAnimationClipsByStatesFactoryInstaller.h"
#include "enemies/bosses/scorpion/installations/ScorpionBossInstallers.h"
#include "enemies/bosses/scorpion/reached/players/installations/ScorpionBossReachedPlayerInstaller.h"
#include "enemies/generated/factories/by_key/ScorpionBossItemHandlerFactoryInstaller.h"
#include "enemies/generated/factories/by_key/ScorpionBossReachedItemGapFactoryInstaller.h"
#include "enemies/generated/factories/by_key/ScorpionBossTimingActionsFactoryInstaller.h"
#include "persons/fightings/CanFightInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Installations {

using ScorpionState = Generated::Enums::Animators::States::ScorpionBossAnimatorState;

void ScorpionBossBaseScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // The override replaces the parent's version, so without this explicit call the enemy's
    // installers would be left out.
    EnemyScope::RegisterInstallers(registrar);
    registrar.RegisterInstaller<Generated::Factories::ByKey::ScorpionBossAttackAnimationClipsByStatesFactoryInstaller>()
        .RegisterInstaller<Fightings::Installations::CanFightInstaller>()
        .RegisterInstaller<Reached::Players::Installations::ScorpionBossReachedPlayerInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::ScorpionBossTimingActionsFactoryInstaller>()
        .RegisterInstaller<Core::Animations::RootMotionAnimatorInstaller<ScorpionState>>()
        .RegisterInstaller<Generated::Factories::ByKey::ScorpionBossItemHandlerFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::ScorpionBossReachedItemGapFactoryInstaller>()
        .RegisterInstaller<Generated::Animators::Installers::ScorpionBossAnimatorInstaller>()
        .RegisterInstaller<ScorpionBossBaseInstaller>();
}

void ScorpionBossScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // One call brings in two sets, because the base scope itself starts with the enemy scope.
    ScorpionBossBaseScope::RegisterInstallers(registrar);
    // Kept out of the base scope, so another scope derived from that base gets neither of these
    // unless it registers them itself.
    registrar.RegisterInstaller<ScorpionBossInstaller>()
        .RegisterInstaller<Core::Animations::RandomValuesInstaller<ScorpionState>>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Installations
