#include "animation_tables/animators/installers/PlayerAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/PlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/PlayerAnimatorTransitionThresholds.h"

namespace Kavu::Brask::Generated::Animators::Installers {

template class CharacterAnimatorInstaller<Enums::Animators::States::PlayerAnimatorState,
                                          StateProviders::PlayerAnimatorStateProvider>;

PlayerAnimatorInstaller::PlayerAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::Player::PlayerAnimatorTransitionThresholds,
                                 Transitions::Groups::Player::PlayerAnimatorAnimationGroups) {}

void PlayerAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The player's attack parameters, state handlers and failed-attack set table join here with the classes
    // they name.
    static_cast<void>(registrar);
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
