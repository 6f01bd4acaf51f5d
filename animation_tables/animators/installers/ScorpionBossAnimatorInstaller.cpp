/*
 * Fits the common animator installer to the scorpion boss. The base gets the boss's threshold and
 * group tables from the constructor and registers an object for each row. It then calls the
 * override, which adds the attack records, the state handlers and a large group of handwritten set
 * transitions that stand beside the objects made from the tables.
 */
#include "animation_tables/animators/installers/ScorpionBossAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/ScorpionBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/ScorpionBossAnimatorTransitionThresholds.h"
#include "enemies/bosses/scorpion/animations/attacks/parameters/ScorpionBossAttackParameters.h"
#include "enemies/bosses/scorpion/animations/set_transitions/ScorpionBossSetTransitions.h"
#include "enemies/bosses/scorpion/animations/state_handlers/ScorpionBossAnimatorStateHandlers.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// Instantiates the base's members for the boss's states here, including the registration pass that
// calls the override below.
template class CharacterAnimatorInstaller<Enums::Animators::States::ScorpionBossAnimatorState,
                                          StateProviders::ScorpionBossAnimatorStateProvider>;

// The thresholds are found under ScorpionBoss but the groups under Scorpion. Both tables are only
// viewed, so they have to live as long as the objects made from their rows.
ScorpionBossAnimatorInstaller::ScorpionBossAnimatorInstaller(
    const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters,
                                 Transitions::Thresholds::ScorpionBoss::ScorpionBossAnimatorTransitionThresholds,
                                 Transitions::Groups::Scorpion::ScorpionBossAnimatorAnimationGroups) {}

// The chain goes from records to handlers to set transitions, all as singletons of the boss's
// scope. Leaving out one handler doesn't drop the related transitions:
// ScorpionBossRageFightSetTransitions is still registered, so the rage set keeps its transition
// class. The fight set is split over several classes, for attack, backward, fail, forward, hit
// reaction, kill and rage, next to a general one, and a new class of this kind must be added here
// to be registered.
void ScorpionBossAnimatorInstaller::RegisterCharacterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    namespace Scorpion = Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations;
    namespace Parameters = Scorpion::Attacks::Parameters;
    namespace Handlers = Scorpion::StateHandlers;
    namespace Sets = Scorpion::SetTransitions;
    // The rage handler is left out: the boss's rage states start without their cry.
    registrar.RegisterSingleton<Parameters::ScorpKickAttackParameters>()
        .RegisterSingleton<Parameters::ScorpPunch2AttackParameters>()
        .RegisterSingleton<Parameters::ScorpPunch2BackSideAttackParameters>()
        .RegisterSingleton<Parameters::ScorpPunchAttackParameters>()
        .RegisterSingleton<Parameters::ScorpSpearAttackParameters>()
        .RegisterSingleton<Parameters::ScorpSpinAttackParameters>()
        .RegisterSingleton<Parameters::ScorpUppercutStrongAttackParameters>()
        .RegisterSingleton<Parameters::ScorpUppercutWeakAttackParameters>()
        .RegisterSingleton<Handlers::FallScorpionBossAnimatorStateHandler>()
        .RegisterSingleton<Handlers::InitialSetScorpionBossAnimatorStateHandler>()
        .RegisterSingleton<Handlers::RunScorpionBossAnimatorStateHandler>()
        .RegisterSingleton<Handlers::WalkScorpionBossAnimatorStateHandler>()
        .RegisterSingleton<Sets::ScorpionBossAttackFightSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossBackwardFightSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossFailFightSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossFightSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossForwardFightSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossHitReactFightSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossInitialSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossKillFightSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossRageFightSetTransitions>()
        .RegisterSingleton<Sets::ScorpionBossRivalSetTransitions>();
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
