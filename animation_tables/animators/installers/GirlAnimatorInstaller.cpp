#include "animation_tables/animators/installers/GirlAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/GirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/GirlAnimatorTransitionThresholds.h"

namespace Kavu::Brask::Generated::Animators::Installers {

template class CharacterAnimatorInstaller<Enums::Animators::States::GirlAnimatorState,
                                          StateProviders::GirlAnimatorStateProvider>;

GirlAnimatorInstaller::GirlAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::Girl::GirlAnimatorTransitionThresholds,
                                 Transitions::Groups::Girl::GirlAnimatorAnimationGroups) {}

void GirlAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The girl's attack parameters and street-set handler join here with the classes they name.
    static_cast<void>(registrar);
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
