/*
 * Fits the common animator installer to the giant boss. The constructor gives the base the giant's
 * two tables, and the override adds his attack records and state handlers at the end of the base's
 * registration pass. Some of the records are not his own but are shared with the hobos.
 */
#include "animation_tables/animators/installers/GiantBossAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/GiantBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/GiantBossAnimatorTransitionThresholds.h"
#include "enemies/hobos/shared/parameters/HoboAttackParameters.h"
#include "scenes/hospital_street/persons/giants/animations/common/GiantBossAnimatorStateHandlers.h"
#include "scenes/hospital_street/persons/giants/attack/parameters/GiantBossAttackParameters.h"
#include "scenes/hospital_street/persons/giants/attack/parameters/PunchDownAttackParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// Compiles the whole base for the giant's states here, so a mismatch between the state enum and
// the base's members shows up in this unit.
template class CharacterAnimatorInstaller<Enums::Animators::States::GiantBossAnimatorState,
                                          StateProviders::GiantBossAnimatorStateProvider>;

// The two table namespaces differ in name: the thresholds lie in GiantBoss, the groups in Giant.
GiantBossAnimatorInstaller::GiantBossAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::GiantBoss::GiantBossAnimatorTransitionThresholds,
                                 Transitions::Groups::Giant::GiantBossAnimatorAnimationGroups) {}

// PunchDownAttackParameters and KickZombieAttackParameters are registered by the hobo installer as
// well; each installer needs its own registration, because a character's scope gets its own
// objects. The turn handler is named through the giants' namespace, not the hobos' one, although
// its name mentions hobos.
void GiantBossAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    namespace Giants = HospitalStreet::Persons::Giants;
    namespace Records = Giants::Attack::Parameters;
    namespace Handlers = Giants::Animations::Common;
    // The fast-run handler for FightSetRunToAttack stays out, so that state has no hand-written handler and the
    // giant's run-up is silent.
    registrar.RegisterSingleton<Records::GiantClapAttackParameters>()
        .RegisterSingleton<Records::GiantKickAttackParameters>()
        .RegisterSingleton<Records::GiantKickKneeAttackParameters>()
        .RegisterSingleton<Records::GiantPunchFastAttackParameters>()
        .RegisterSingleton<Records::GiantUppercutAttackParameters>()
        .RegisterSingleton<Records::PunchDownAttackParameters>()
        .RegisterSingleton<Gameplay::Items::Persons::Enemies::Hobos::Shared::Parameters::KickZombieAttackParameters>()
        .RegisterSingleton<Handlers::RunSetGiantBossAnimatorStateHandler>()
        .RegisterSingleton<Handlers::TurnRootMotionHoboAnimatorStateHandler>();
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
