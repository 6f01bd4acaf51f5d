/*
 * Puts the player's set transition tables into the container as singletons, drawing on both the
 * unarmed fight header and the runner header. A table is plain constant data, so one instance of
 * it is enough. Defining a table in either header does not register it; it also needs an entry in
 * this chain.
 */
#include "persons/player/animations/set_transitions/PlayerAnimatorSetTransitionInstaller.h"

#include "persons/player/animations/set_transitions/PlayerNoWeaponFightSetTransitions.h"
#include "persons/player/animations/set_transitions/PlayerRunnerSetTransitions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions {

void PlayerAnimatorSetTransitionInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The chain covers the four tables of the unarmed header and the seventeen of the runner
    // header. The fight sets for killing, stepping and dodging are qualified with Runner because
    // that is the namespace they are declared in. The failed attack's table stays out, as adding
    // it here would register it a second time.
    registrar.RegisterSingleton<Fighting::NoWeapon::PlayerFailFightSetTransitions>()
        .RegisterSingleton<Fighting::NoWeapon::PlayerFightSetTransitions>()
        .RegisterSingleton<Runner::PlayerFailRivalSetTransitions>()
        .RegisterSingleton<Runner::PlayerDogRivalSetTransitions>()
        .RegisterSingleton<Runner::PlayerRivalSetTransitions>()
        .RegisterSingleton<Runner::PlayerAttackRivalSetTransitions>()
        .RegisterSingleton<Runner::PlayerKillFightSetTransitions>()
        .RegisterSingleton<Runner::PlayerForwardFightSetTransitions>()
        .RegisterSingleton<Runner::PlayerBackwardFightSetTransitions>()
        .RegisterSingleton<Runner::PlayerHitReactRivalSetTransitions>()
        .RegisterSingleton<Runner::PlayerDeadEndSetTransitions>()
        .RegisterSingleton<Runner::PlayerWallSetTransitions>()
        .RegisterSingleton<Runner::PlayerRunSetTransitions>()
        .RegisterSingleton<Runner::PlayerScorpionBossSetTransitions>()
        .RegisterSingleton<Runner::PlayerDodgeRivalSetTransitions>()
        .RegisterSingleton<Fighting::NoWeapon::PlayerHitReactFightSetTransitions>()
        .RegisterSingleton<Fighting::NoWeapon::PlayerAttackFightSetTransitions>()
        .RegisterSingleton<Runner::PlayerChasmSetTransitions>()
        .RegisterSingleton<Runner::PlayerFailChasmSetTransitions>()
        .RegisterSingleton<Runner::PlayerPropSetTransitions>()
        .RegisterSingleton<Runner::PlayerDodgeFightSetTransitions>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions
