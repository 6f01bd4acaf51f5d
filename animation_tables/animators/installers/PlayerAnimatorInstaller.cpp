/*
 * Fits the common animator installer to the player. The constructor hands the threshold and group
 * tables to the base, whose registration pass turns each row into an object and then calls the
 * override. The override adds the attack records for sword, bare hands and bo, the state handlers
 * and one set table. It doesn't look at the weapon or the animator variant, so each player scope
 * has the records of all three.
 */
#include "animation_tables/animators/installers/PlayerAnimatorInstaller.h"

#include "animation_tables/animators/transitions/groups/PlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/PlayerAnimatorTransitionThresholds.h"
#include "enemies/hobos/shared/parameters/UppercutAttackParameters.h"
#include "persons/player/animations/handlers/PlayerAnimatorStateHandlers.h"
#include "persons/player/animations/handlers/RunPlayerAnimatorStateHandlers.h"
#include "persons/player/animations/set_transitions/PlayerFailAttackFightSetTransitions.h"
#include "persons/player/attack/parameters/BoAttackParameters.h"
#include "persons/player/attack/parameters/NoWeaponAttackParameters.h"
#include "persons/player/attack/parameters/SwordAttackParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// Compiles the common base for the player's states in this unit; the same specialization may be
// defined this way only once in the program.
template class CharacterAnimatorInstaller<Enums::Animators::States::PlayerAnimatorState,
                                          StateProviders::PlayerAnimatorStateProvider>;

// Only the views of the tables are stored here. Adding a transition or a group means editing its
// table, while a new handwritten class has to be added to the override below.
PlayerAnimatorInstaller::PlayerAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters)
    : CharacterAnimatorInstaller(parameters, Transitions::Thresholds::Player::PlayerAnimatorTransitionThresholds,
                                 Transitions::Groups::Player::PlayerAnimatorAnimationGroups) {}

// The base's RegisterSingletons is final, so this hook is the place for handwritten singletons. It
// runs after the state awaiter, the state provider, the lazy handler list, the rows and the groups
// have been registered.
void PlayerAnimatorInstaller::RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    namespace Players = Gameplay::Items::Persons::Players;
    namespace NoWeapon = Players::Attack::Parameters::NoWeapon;
    namespace Bo = Players::Attack::Parameters::Bo;
    namespace Sword = Players::Attack::Parameters::Sword;
    namespace Handlers = Players::Animations::Handlers;
    // The hobos' UppercutAttackParameters is on the list because the player uses an Uppercut clip
    // as well: the Runner table gives it to AttackDogRivalSetAttack. The other clips of that
    // table, such as JabLeft and PunchSuper, have records of matching names in NoWeapon. There are
    // separate handlers for entering the run set normally, while looking back and in the hospital
    // street, so removing one isn't covered by the other two being present.
    registrar.RegisterSingleton<Sword::SwordSlashAttackParameters>()
        .RegisterSingleton<Sword::SwordSlashHorizontalAttackParameters>()
        .RegisterSingleton<Sword::SwordSlashInSlideAttackParameters>()
        .RegisterSingleton<Sword::SwordUppercutAttackParameters>()
        .RegisterSingleton<NoWeapon::FlyingKickAttackParameters>()
        .RegisterSingleton<NoWeapon::FlyingPunchAttackParameters>()
        .RegisterSingleton<NoWeapon::JabLeftAttackParameters>()
        .RegisterSingleton<NoWeapon::KickBazookaAttackParameters>()
        .RegisterSingleton<NoWeapon::KickHighAttackParameters>()
        .RegisterSingleton<NoWeapon::KickLowAttackParameters>()
        .RegisterSingleton<NoWeapon::KickLowBeginningAttackParameters>()
        .RegisterSingleton<NoWeapon::PunchBody2AttackParameters>()
        .RegisterSingleton<NoWeapon::PunchSuperAttackParameters>()
        .RegisterSingleton<Bo::BoHitBodyAttackParameters>()
        .RegisterSingleton<Bo::BoHitComboAttackParameters>()
        .RegisterSingleton<Bo::BoHitFatalityAttackParameters>()
        .RegisterSingleton<Bo::BoHitLegsAttackParameters>()
        .RegisterSingleton<Bo::BoHitSpearAttackParameters>()
        .RegisterSingleton<Bo::BoHitUppercutAttackParameters>()
        .RegisterSingleton<Gameplay::Items::Persons::Enemies::Hobos::Shared::Parameters::UppercutAttackParameters>()
        .RegisterSingleton<Handlers::ClimbWallSetPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::DieDieFightSetPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::ClimbHitReactChasmSetPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::WallHitReactDieChasmSetPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::FastRunPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::RunLookBackPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::RunPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::TurnRootMotionPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::GoToRunSetLookBackPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::GoToRunSetPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::HospitalStreetGoToRunSetPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::DieChasmPlayerAnimatorStateHandler>()
        .RegisterSingleton<Handlers::FallPlayerAnimatorStateHandler>()
        .RegisterSingleton<
            Players::Animations::SetTransitions::Fighting::NoWeapon::PlayerFailAttackFightSetTransitions>();
}

}  // namespace Kavu::Brask::Generated::Animators::Installers
