/*
 * Puts the giant's set tables into the container, one registration for each table class of
 * GiantBossSetTransitions.h. The tables don't register themselves, so a new table class has to be
 * added here as well before the container knows of it.
 */
#include "scenes/hospital_street/persons/giants/animations/set_transitions/installations/GiantBossAnimatorSetTransitionInstaller.h"

#include "scenes/hospital_street/persons/giants/animations/set_transitions/GiantBossSetTransitions.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::SetTransitions::Installations {

void GiantBossAnimatorSetTransitionInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // Each call returns a registrar for the next, which makes the whole list a single statement.
    // Tables are told apart by their type alone, so two tables with equal routes would still need
    // two entries.
    registrar.RegisterSingleton<GiantBossRunSetTransitions>()
        .RegisterSingleton<GiantBossHitReactFightSetTransitions>()
        .RegisterSingleton<GiantBossHitReactRivalSetTransitions>()
        .RegisterSingleton<GiantBossRivalSetTransitions>()
        .RegisterSingleton<GiantBossForwardFightSetTransitions>()
        .RegisterSingleton<GiantBossBackwardFightSetTransitions>()
        .RegisterSingleton<GiantBossAttackRivalSetTransitions>()
        .RegisterSingleton<GiantBossFightSetTransitions>()
        .RegisterSingleton<GiantBossAttackFailRivalSetTransitions>()
        .RegisterSingleton<GiantBossAttackFightSetTransitions>()
        .RegisterSingleton<GiantBossFailFightSetTransitions>();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::SetTransitions::Installations
