#include "animation_tables/animators/installers/GiantBossAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/GiantBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/GiantBossAnimatorTransitionThresholds.h"

namespace Kavu::Brask::Generated::Animators::Installers {

template class CharacterAnimatorInstaller<Enums::Animators::States::GiantBossAnimatorState,
                                          StateProviders::GiantBossAnimatorStateProvider>;

GiantBossAnimatorInstaller::GiantBossAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::GiantBoss::GiantBossAnimatorTransitionThresholds,
                                 Transitions::Groups::Giant::GiantBossAnimatorAnimationGroups) {}

void GiantBossAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The giant boss's attack parameters and state handlers join here with the classes they name. Its fast-run
    // handler for FightSetRunToAttack stays out: no list of the giant's classes names it, so that state has no
    // hand-written handler.
    static_cast<void>(registrar);
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
