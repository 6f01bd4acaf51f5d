/*
 * Ties the ward girl's threshold and group tables to the common animator installer; with no
 * override, the base's empty hook ends the registration.
 */
#include "animation_tables/animators/installers/HospitalWardGirlAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/HospitalWardGirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/HospitalWardGirlAnimatorTransitionThresholds.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// Emits the base's members for her states in this unit.
template class CharacterAnimatorInstaller<Enums::Animators::States::HospitalWardGirlAnimatorState,
                                          StateProviders::HospitalWardGirlAnimatorStateProvider>;

// The base only views the tables, so they must outlive the scopes.
HospitalWardGirlAnimatorInstaller::HospitalWardGirlAnimatorInstaller(
    const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(
          parameters, Transitions::Thresholds::HospitalWardGirl::HospitalWardGirlAnimatorTransitionThresholds,
          Transitions::Groups::HospitalWardGirl::HospitalWardGirlAnimatorAnimationGroups) {}

}  // namespace Kavu::Brask::Generated::Animators::Installers
