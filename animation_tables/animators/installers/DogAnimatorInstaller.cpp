#include "animation_tables/animators/installers/DogAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/DogAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/DogAnimatorTransitionThresholds.h"

namespace Kavu::Brask::Generated::Animators::Installers {

template class CharacterAnimatorInstaller<Enums::Animators::States::DogAnimatorState,
                                          StateProviders::DogAnimatorStateProvider>;

DogAnimatorInstaller::DogAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::Dog::DogAnimatorTransitionThresholds,
                                 Transitions::Groups::Dog::DogAnimatorAnimationGroups) {}

void DogAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The dogs' attack parameters and state handlers join here with the classes they name.
    static_cast<void>(registrar);
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
