/*
 * Ties the ward player's tables to the common animator installer; these are separate from the
 * tables of the ordinary player and use a state enum of their own.
 */
#include "animation_tables/animators/installers/HospitalWardPlayerAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/HospitalWardPlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/HospitalWardPlayerAnimatorTransitionThresholds.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// Instantiates the base for this state enum, apart from the ordinary player's.
template class CharacterAnimatorInstaller<Enums::Animators::States::HospitalWardPlayerAnimatorState,
                                          StateProviders::HospitalWardPlayerAnimatorStateProvider>;

// Rows and groups have different types, so swapping them won't compile.
HospitalWardPlayerAnimatorInstaller::HospitalWardPlayerAnimatorInstaller(
    const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(
          parameters, Transitions::Thresholds::HospitalWardPlayer::HospitalWardPlayerAnimatorTransitionThresholds,
          Transitions::Groups::HospitalWardPlayer::HospitalWardPlayerAnimatorAnimationGroups) {}

}  // namespace Kavu::Brask::Generated::Animators::Installers
