#include "animation_tables/animators/installers/ScorpionBossAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/ScorpionBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/ScorpionBossAnimatorTransitionThresholds.h"

namespace Kavu::Brask::Generated::Animators::Installers {

template class CharacterAnimatorInstaller<Enums::Animators::States::ScorpionBossAnimatorState,
                                          StateProviders::ScorpionBossAnimatorStateProvider>;

ScorpionBossAnimatorInstaller::ScorpionBossAnimatorInstaller(
    const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters,
                                 Transitions::Thresholds::ScorpionBoss::ScorpionBossAnimatorTransitionThresholds,
                                 Transitions::Groups::Scorpion::ScorpionBossAnimatorAnimationGroups) {}

void ScorpionBossAnimatorInstaller::RegisterCharacterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The scorpion boss's attack parameters, state handlers and set tables join here with the classes they name.
    static_cast<void>(registrar);
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
