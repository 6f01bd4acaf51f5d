/*
 * Fits the common animator installer to the girl of the hospital street. The base receives her
 * threshold and group tables on construction, and later calls the override for her one attack
 * record and one state handler.
 */
#include "animation_tables/animators/installers/GirlAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/GirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/GirlAnimatorTransitionThresholds.h"
#include "scenes/hospital_street/persons/girls/animations/sets/street/StreetSetGirlAnimatorStateHandler.h"
#include "scenes/hospital_street/persons/girls/attack/parameters/GirlKickAttackParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// Emits the base's members for the girl's states in this unit.
template class CharacterAnimatorInstaller<Enums::Animators::States::GirlAnimatorState,
                                          StateProviders::GirlAnimatorStateProvider>;

// The base's name needs no template arguments here, since the derived class inherits it with them
// filled in.
GirlAnimatorInstaller::GirlAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::Girl::GirlAnimatorTransitionThresholds,
                                 Transitions::Groups::Girl::GirlAnimatorAnimationGroups) {}

void GirlAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    namespace Girls = HospitalStreet::Persons::Girls;
    // The record comes from her attack classes and the handler from her street set; anything else
    // she needs is made from the table rows.
    registrar.RegisterSingleton<Girls::Attack::Parameters::GirlKickAttackParameters>()
        .RegisterSingleton<Girls::Animations::Sets::Street::StreetSetGirlAnimatorStateHandler>();
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
