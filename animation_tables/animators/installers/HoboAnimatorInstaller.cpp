#include "animation_tables/animators/installers/HoboAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/HoboAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/HoboAnimatorTransitionThresholds.h"

namespace Kavu::Brask::Generated::Animators::Installers {

template class CharacterAnimatorInstaller<Enums::Animators::States::HoboAnimatorState,
                                          StateProviders::HoboAnimatorStateProvider>;

HoboAnimatorInstaller::HoboAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::Hobo::HoboAnimatorTransitionThresholds,
                                 Transitions::Groups::Hobo::HoboAnimatorAnimationGroups) {}

void HoboAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The hobos' attack parameters and state handlers join here with the classes they name.
    static_cast<void>(registrar);
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
