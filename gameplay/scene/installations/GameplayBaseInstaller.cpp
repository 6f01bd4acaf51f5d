/*
 * Fills three registration hooks with what the gameplay scenes have in common. Screens go in as
 * controllers, services as singletons, and the player through an instance provider.
 * GameplayInstallerExtensions first runs the custom step on this installer, which supplies the
 * group scope templates. Presenters added later by GameplayScope draw on these registrations.
 */
#include "gameplay/scene/installations/GameplayBaseInstaller.h"

#include "core/di/instances/InstanceProvider.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/providers/ItemProvider.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/scene/GameplayModeProvider.h"
#include "gameplay/scene/game_over/GameOverScreenController.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "gameplay/spawning/deactivation/ChaserProvider.h"
#include "gameplay/spawning/providers/scopes/groups/SpawnerGroupScopeProvider.h"
#include "gameplay/spawning/spawners/Spawner.h"
#include "persons/player/IPlayer.h"
#include "persons/player/animations/PlayerAnimatorSetProvider.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"

namespace Kavu::Brask::Gameplay::Installations {

void GameplayBaseInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    // GameOverPresenter takes both screens by interface, so dropping either one here leaves its
    // constructor without an argument.
    registrar.RegisterController<GameOver::GameOverScreenController>()
        .RegisterController<UI::Fading::FadingScreenController>();
}

void GameplayBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    using Spawning::Deactivation::ChaserProvider;
    // ChaserProvider is registered once per chaser interface: girl, hobo and scorpion boss. Each
    // instantiation is a separate type, so one does not stand in for another, and a new kind of
    // chaser needs its own line.
    registrar.RegisterSingleton<Items::Persons::Players::Animations::PlayerAnimatorSetProvider>()
        .RegisterSingleton<Spawning::Providers::Scopes::Groups::SpawnerGroupScopeProvider>()
        .RegisterSingleton<DistanceProvider>()
        .RegisterSingleton<Items::Providers::ItemProvider>()
        .RegisterSingleton<Spawning::Spawners::Spawner>()
        .RegisterSingleton<ChaserProvider<HospitalStreet::Persons::Girls::Chasers::IGirlChaser>>()
        .RegisterSingleton<ChaserProvider<Items::Persons::Enemies::Hobos::Chasers::IHoboChaser>>()
        .RegisterSingleton<ChaserProvider<Items::Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser>>()
        .RegisterSingleton<GameplayModeProvider>();
}

void GameplayBaseInstaller::RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
    using Player = Items::Persons::Players::IPlayer;
    // The player is served by InstanceProvider and is not listed as a singleton type. RegisterFunc
    // is chained for the same interface, for consumers that ask for the player through a function.
    registrar.RegisterInstanceProvider<Player, Core::DI::Instances::InstanceProvider<Player>>().RegisterFunc<Player>();
}

}  // namespace Kavu::Brask::Gameplay::Installations
