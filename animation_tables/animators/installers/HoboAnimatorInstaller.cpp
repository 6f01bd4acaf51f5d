/*
 * Fits the common animator installer to the hobos. The constructor passes on one threshold table
 * and one group table, and the override registers the attack records and state handlers once the
 * base has gone through both. Nothing here branches on the kind of hobo: each hobo scope gets the
 * full set, whichever clips its variant uses.
 */
#include "animation_tables/animators/installers/HoboAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/HoboAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/HoboAnimatorTransitionThresholds.h"
#include "enemies/hobos/characters/headgut/animations/parameters/HeadgutAttackParameters.h"
#include "enemies/hobos/shared/animations/HoboAnimatorStateHandlers.h"
#include "enemies/hobos/shared/parameters/HoboAttackParameters.h"
#include "enemies/hobos/shared/parameters/UppercutAttackParameters.h"
#include "scenes/hospital_street/persons/giants/attack/parameters/PunchDownAttackParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// Instantiates the base once for the hobos' states; this line must not be repeated for the same
// arguments in another source file.
template class CharacterAnimatorInstaller<Enums::Animators::States::HoboAnimatorState,
                                          StateProviders::HoboAnimatorStateProvider>;

// Both tables become spans over constants, and the objects made from them point back into the
// rows, so a table built on the stack would leave them dangling.
HoboAnimatorInstaller::HoboAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::Hobo::HoboAnimatorTransitionThresholds,
                                 Transitions::Groups::Hobo::HoboAnimatorAnimationGroups) {}

// The records are spread over three places: the shared hobo parameters, Headgut's own and, for the
// downward punch, the giant's. The aliases stay inside the function, so these short names don't
// leak into the rest of the namespace.
void HoboAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    namespace Hobos = Gameplay::Items::Persons::Enemies::Hobos;
    namespace Shared = Hobos::Shared::Parameters;
    namespace Headgut = Hobos::Characters::Headgut::Animations::Parameters;
    namespace Handlers = Hobos::Shared::Animations;
    // A variant's clip table and this list have to be kept in step by hand. The Predator table,
    // for instance, names Swiping, Uppercut, HookHead, HookBody, JumpPunch, JumpKill and
    // JumpKillNoLoop, and each has a record of the same name below, JumpPunch among Headgut's. The
    // handlers follow the records and cover running, the downhill jump kill, root motion turns and
    // falling.
    registrar.RegisterSingleton<Shared::BiteLayAttackParameters>()
        .RegisterSingleton<Shared::BiteZombieAttackParameters>()
        .RegisterSingleton<Shared::HeadButtZombieAttackParameters>()
        .RegisterSingleton<Shared::HookBodyAttackParameters>()
        .RegisterSingleton<Shared::HookHeadAttackParameters>()
        .RegisterSingleton<Shared::HookZombieAttackParameters>()
        .RegisterSingleton<Shared::JumpKillAttackParameters>()
        .RegisterSingleton<Shared::JumpKillNoLoopAttackParameters>()
        .RegisterSingleton<Shared::KickFootballAttackParameters>()
        .RegisterSingleton<Shared::KickZombieAttackParameters>()
        .RegisterSingleton<Shared::PunchUpZombieAttackParameters>()
        .RegisterSingleton<Shared::PunchZombieAttackParameters>()
        .RegisterSingleton<Shared::SwipingAttackParameters>()
        .RegisterSingleton<Shared::TwoHandsZombieAttackParameters>()
        .RegisterSingleton<Shared::UppercutAttackParameters>()
        .RegisterSingleton<Headgut::JumpPunchAttackParameters>()
        .RegisterSingleton<Headgut::MeleeBodyAttackParameters>()
        .RegisterSingleton<Headgut::MeleeHeadAttackParameters>()
        .RegisterSingleton<Headgut::MeleeJumpAttackParameters>()
        .RegisterSingleton<Headgut::MeleeSpinAttackParameters>()
        .RegisterSingleton<Headgut::MeleeUppercutAttackParameters>()
        .RegisterSingleton<HospitalStreet::Persons::Giants::Attack::Parameters::PunchDownAttackParameters>()
        .RegisterSingleton<Handlers::Sets::Run::RunSetEnemyAnimatorStateHandler>()
        .RegisterSingleton<Handlers::Sets::DownhillKill::AttackJumpKillDownhillKillSetAnimatorStateHandler>()
        .RegisterSingleton<Handlers::Common::Turn::TurnRootMotionHoboAnimatorStateHandler>()
        .RegisterSingleton<Handlers::Common::Fall::FallEnemyAnimatorStateHandler>()
        .RegisterSingleton<Handlers::Base::RunHoboAnimatorStateHandler>();
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
