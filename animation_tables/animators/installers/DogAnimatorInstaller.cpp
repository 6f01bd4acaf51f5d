/*
 * Supplies what is particular to the dog in the common animator installer: the threshold and group
 * tables, and the classes written for the dog. The constructor only hands over the tables; the
 * registrations happen later, when the base's RegisterSingletons runs and ends by calling the
 * override here.
 */
#include "animation_tables/animators/installers/DogAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/DogAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/DogAnimatorTransitionThresholds.h"
#include "enemies/dogs/animations/DogAnimations.h"
#include "enemies/dogs/animations/DogAnimatorStateHandlers.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// Instantiates the base's members for the dog in this unit. A program may hold only one such
// definition for the same arguments.
template class CharacterAnimatorInstaller<Enums::Animators::States::DogAnimatorState,
                                          StateProviders::DogAnimatorStateProvider>;

// The base keeps spans, not copies, so both arguments must be tables that outlive the installer
// and its scopes.
DogAnimatorInstaller::DogAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::Dog::DogAnimatorTransitionThresholds,
                                 Transitions::Groups::Dog::DogAnimatorAnimationGroups) {}

void DogAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    namespace Dogs = Gameplay::Items::Persons::Enemies::Dogs::Animations;
    namespace Handlers = Dogs::StateHandlers;
    // The two records carry the names of the two clips in the dog's Zombie table, Bite and
    // BiteInRun.
    registrar.RegisterSingleton<Dogs::BiteAttackParameters>()
        .RegisterSingleton<Dogs::BiteInRunAttackParameters>()
        .RegisterSingleton<Handlers::AttackDogAnimatorStateHandler>()
        .RegisterSingleton<Handlers::DieDogAnimatorStateHandler>()
        .RegisterSingleton<Handlers::GoToKillSetDogAnimatorStateHandler>()
        .RegisterSingleton<Handlers::RunDogAnimatorStateHandler>()
        .RegisterSingleton<Handlers::RunSetDogAnimatorStateHandler>()
        .RegisterSingleton<Handlers::WalkDogAnimatorStateHandler>();
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
